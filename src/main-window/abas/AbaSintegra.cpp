/*
 * Points to the external Sintegra validator program, runs it and shows the version of the
 * post-validation library. The path comes from the configuration at construction, and the execute
 * button copies the box text back into it before starting the program, inside Proteger so a
 * missing file is reported rather than propagated. MostrarBiblioteca refreshes both the version
 * label and the box.
 */
#include "main-window/abas/AbaSintegra.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "main-window/CampoArquivo.h"
#include "main-window/TextoQt.h"
#include "main-window/abas/ControlesAbas.h"
#include "platform/Plataforma.h"
#include "platform/Processos.h"
#include "selection/validador/ProgramaValidadorSintegra.h"

namespace zq::janela {
namespace {
// Placeholder shown when the configured validator does not exist; as it names no file,
// ExecutarValidador rejects it.
const QString kNaoInformado = QStringLiteral("< não informado >");
}

TAbaSintegra::TAbaSintegra(TNucleoJanela nucleo, QWidget* pai) : QWidget(pai), nucleo_(nucleo) {
    auto* grade = new QGridLayout(this);
    auto* rotulo = new QLabel(QStringLiteral("Caminho completo do programa 'Validador Sintegra'"), this);
    edtValidador_ = new TCampoArquivo({false, QStringLiteral("Localização do Validador Sintegra"),
                                       QStringLiteral("Programa Validador Sintegra (ValidadorSintegra20??*)"), {}},
                                      false, this);
    edtValidador_->setObjectName(QStringLiteral("edtValidador"));
    btnExecutaValidador_ = new QPushButton(QStringLiteral("Executa Validador Sintegra"), this);
    btnExecutaValidador_->setObjectName(QStringLiteral("btnExecutaValidador"));
    btnSintegraInternet_ = new QPushButton(QStringLiteral("Sintegra na internet"), this);
    btnSintegraInternet_->setObjectName(QStringLiteral("btnSintegraInternet"));
    lblVersaoDll_ = new QLabel(this);
    lblVersaoDll_->setObjectName(QStringLiteral("lblVersaoDll"));
    lblVersaoDll_->setFont(Negrito(lblVersaoDll_->font()));

    grade->addWidget(rotulo, 0, 0, 1, 2);
    grade->addWidget(edtValidador_, 1, 0, 1, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnExecutaValidador_);
    botoes->addWidget(btnSintegraInternet_);
    botoes->addStretch();
    grade->addLayout(botoes, 2, 0, 1, 2);
    grade->setRowStretch(3, 1);
    grade->addWidget(lblVersaoDll_, 4, 0, 1, 2);

    edtValidador_->DefinirTexto(DoNucleo(nucleo_.Configuracao.ValidadorSintegra));
    connect(edtValidador_, &TCampoArquivo::Escolhido, this, [this](const QString& caminho) {
        edtValidador_->DefinirTexto(caminho);
    });
    connect(btnExecutaValidador_, &QPushButton::clicked, this, [this] { Proteger([this] { ExecutarValidador(); }); });
    connect(btnSintegraInternet_, &QPushButton::clicked, this,
            [] { AbrirComShell(kEnderecoSintegra, "", "", EstadoJanela::Normal); });
}

void TAbaSintegra::MostrarBiblioteca(const std::string& dll) {
    // The label changes only when a version could be read; otherwise it keeps its previous text.
    if (const auto versao = PlataformaAtual().VersaoDoArquivo(CaminhoNativo(dll))) {
        lblVersaoDll_->setText(QStringLiteral("%1 - Versão %2 - %3")
                                   .arg(DoNucleo(NomeDllPosValidacao()), DoNucleo(*versao), DataDoArquivo(dll)));
    }
    const QString validador = DoNucleo(nucleo_.Configuracao.ValidadorSintegra);
    edtValidador_->DefinirTexto(ArquivoExiste(validador) ? validador : kNaoInformado);
}

void TAbaSintegra::ExecutarValidador() {
    const QString caminho = edtValidador_->Texto();
    // Also raised when the box holds the placeholder text; Proteger in the button handler catches
    // it.
    if (!ArquivoExiste(caminho)) throw Excecao(ParaNucleo(QStringLiteral("Programa Validador Sintegra não localizado!")));
    // Saved before running, so the path is remembered even if the program then fails.
    nucleo_.Configuracao.ValidadorSintegra = ParaNucleo(caminho);
    TProgramaValidadorSintegra programa(nucleo_.Configuracao.ValidadorSintegra);
    programa.Executar(nucleo_.Configuracao.ValidadorSintegra);
    // Emitted only after Executar returns without throwing.
    emit ValidadorExecutado();
}

}  // namespace zq::janela
