/*
 * Builds each message box of the program as a TCaixaPedida, with a caption made from the
 * application title and the kind's name, and Mostrar shows it. When a responder was installed
 * through DefinirRespondedor, Mostrar hands the request to it and shows nothing; otherwise it runs
 * a modal QMessageBox over the active window. The std::string overloads called through
 * TCaixasMensagem pass their text through ComQuebras and reuse the QString overloads.
 */
#include "main-window/CaixasMensagem.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "main-window/TextoQt.h"

namespace zq::janela {
namespace {

// Function-local static, so the responder exists before any box is requested and can be replaced
// at any time.
TRespondedor& Respondedor() {
    static TRespondedor respondedor;
    return respondedor;
}

QString NomeDoTipo(TTipoCaixa tipo) {
    switch (tipo) {
        case TTipoCaixa::Informacao: return QStringLiteral("Informação");
        case TTipoCaixa::Erro: return QStringLiteral("Erro");
        case TTipoCaixa::Confirmacao: return QStringLiteral("Confirmação");
        case TTipoCaixa::Aviso: return QStringLiteral("Aviso");
        // Simples has no name, so Caixa leaves the caption as the application title alone.
        case TTipoCaixa::Simples: break;
    }
    return {};
}

QMessageBox::Icon IconeDoTipo(TTipoCaixa tipo) {
    switch (tipo) {
        case TTipoCaixa::Informacao: return QMessageBox::Information;
        case TTipoCaixa::Erro: return QMessageBox::Critical;
        case TTipoCaixa::Confirmacao: return QMessageBox::Question;
        case TTipoCaixa::Aviso: return QMessageBox::Warning;
        case TTipoCaixa::Simples: break;
    }
    return QMessageBox::NoIcon;
}

// Example: Erro gives the caption "Validador XAR-ZQ - Erro"; Simples gives "Validador XAR-ZQ".
TCaixaPedida Caixa(TTipoCaixa tipo, const QString& texto, bool padraoSim = false) {
    const QString nome = NomeDoTipo(tipo);
    return {tipo, nome.isEmpty() ? TCaixas::kTituloAplicacao : TCaixas::kTituloAplicacao + " - " + nome, texto,
            padraoSim};
}

}  // namespace

void DefinirRespondedor(TRespondedor respondedor) { Respondedor() = std::move(respondedor); }

TCaixas& TCaixas::Programa() {
    static TCaixas caixas;
    return caixas;
}

void TCaixas::Informacao(const QString& texto) { Mostrar(Caixa(TTipoCaixa::Informacao, texto)); }
void TCaixas::Erro(const QString& texto) { Mostrar(Caixa(TTipoCaixa::Erro, texto)); }
// Built directly so that the caption carries no " - Erro" while the type still chooses the error
// icon.
void TCaixas::ErroDoFluxo(const QString& texto) { Mostrar({TTipoCaixa::Erro, kTituloAplicacao, texto}); }
void TCaixas::Simples(const QString& texto) { Mostrar(Caixa(TTipoCaixa::Simples, texto)); }
bool TCaixas::Pergunta(const QString& texto, bool padraoSim) {
    return Mostrar(Caixa(TTipoCaixa::Confirmacao, texto, padraoSim));
}

void TCaixas::Informacao(const std::string& texto) { Informacao(ComQuebras(texto)); }
void TCaixas::Erro(const std::string& texto) { Erro(ComQuebras(texto)); }
// The core's confirmations always start with "&Não" as the default button.
bool TCaixas::Confirmar(const std::string& texto) { return Pergunta(ComQuebras(texto), false); }

bool TCaixas::Mostrar(const TCaixaPedida& caixa) {
    // An installed responder takes the place of every real box, and its answer is returned as it
    // is.
    if (Respondedor()) return Respondedor()(caixa);

    QMessageBox box(IconeDoTipo(caixa.Tipo), caixa.Titulo, caixa.Texto, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Plain text, so characters in the message are not read as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    if (caixa.Tipo != TTipoCaixa::Confirmacao) {
        box.addButton(QStringLiteral("&Ok"), QMessageBox::AcceptRole);
        box.exec();
        // Boxes with one button always count as accepted.
        return true;
    }
    QPushButton* sim = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    box.setDefaultButton(caixa.PadraoSim ? sim : nao);
    // Escape and closing the box both end on "&Não", so only a click on "&Sim" returns true.
    box.setEscapeButton(nao);
    box.exec();
    return box.clickedButton() == sim;
}

}  // namespace zq::janela
