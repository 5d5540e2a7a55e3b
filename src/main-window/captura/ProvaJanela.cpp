// prova-janela [executar]: the window as a user starts it, for the checks of the Windows build under Wine.
// Every box is answered with its default button and printed ("[caixa] title: text"); then the validator path
// the window kept is printed ("[validador] path"). With "executar", "Executa Validador Sintegra" is clicked
// (it returns once the validator has ended), the tab shown next is printed ("[aba] n"), and the validator is
// run once more through the same core to print the exit code it reports ("[resultado] n").
// Output is UTF-8, one line per item; line breaks inside a box's text are written as " | ".

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <cstring>

#include "main-window/CaixasMensagem.h"
#include "main-window/FormValidadorXraZQ.h"
#include "main-window/RelatoriosJanela.h"
#include "platform/Cp1252.h"
#include "reports/desenho/FontesPrograma.h"
#include "selection/DmValidador.h"
#include "selection/configuracao/ConfigValidadorXra.h"
#include "selection/validador/ProgramaValidadorSintegra.h"

namespace {

using namespace zq;
using namespace zq::janela;

void Esperar(int ms) {
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Escrever(const char* item, const QString& texto) {
    QString linha = texto;
    linha.replace(QStringLiteral("\r\n"), QStringLiteral(" | ")).replace(QLatin1Char('\r'), QStringLiteral(" | "));
    linha.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    std::printf("[%s] %s\n", item, linha.toUtf8().constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const bool executar = argc > 1 && std::strcmp(argv[argc - 1], "executar") == 0;
    QApplication aplicacao(argc, argv);
    RegistrarFontesDoPrograma();
    QApplication::setApplicationName(TCaixas::kTituloAplicacao);
    DefinirCaixas(&TCaixas::Programa());
    DefinirRespondedor([](const TCaixaPedida& caixa) {
        Escrever("caixa", caixa.Titulo + QStringLiteral(": ") + caixa.Texto);
        return caixa.PadraoSim;
    });
    {
        TConfigValidadorXra configuracao;
        TDmValidador dm(configuracao.PastaTrabalho());
        TRelatoriosJanela relatorios;
        TFormValidadorXraZQ janela(configuracao, dm, relatorios);
        janela.show();
        janela.activateWindow();
        Esperar(1500);
        Escrever("validador", QString::fromStdString(Cp1252ParaUtf8(configuracao.ValidadorSintegra)));
        if (executar) {
            janela.findChild<QPushButton*>(QStringLiteral("btnExecutaValidador"))->click();
            Escrever("aba", QString::number(janela.findChild<QTabWidget*>(QStringLiteral("abas"))->currentIndex()));
            TProgramaValidadorSintegra programa(configuracao.ValidadorSintegra);
            Escrever("resultado", QString::number(programa.Executar()));
        }
        janela.close();
    }
    DefinirCaixas(nullptr);
    return 0;
}
