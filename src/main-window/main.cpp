// ValidadorXraZQ: the taxpayer's program with its window.

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStatusBar>

#include "main-window/CaixasMensagem.h"
#include "main-window/FormValidadorXraZQ.h"
#include "main-window/InstanciaUnica.h"
#include "main-window/InteracaoJanela.h"
#include "main-window/RelatoriosJanela.h"
#include "main-window/TraducoesQt.h"
#include "reports/desenho/FontesPrograma.h"
#include "selection/DmValidador.h"
#include "selection/Mensagens.h"
#include "selection/configuracao/ConfigValidadorXra.h"

int main(int argc, char** argv) {
    using namespace zq;
    using namespace zq::janela;
    QApplication aplicacao(argc, argv);
    InstalarTraducoesQt(aplicacao);
    RegistrarFontesDoPrograma();
    QApplication::setApplicationName(TCaixas::kTituloAplicacao);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/validador-xra-zq.png")));
    QApplication::setDesktopFileName(QStringLiteral("validador-xra-zq"));

    // Before anything else: a second start only calls the first one to the front.
    QString pastaTrava = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder, the temporary folder is used.
    if (pastaTrava.isEmpty()) pastaTrava = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    TInstanciaUnica instancia(QFileInfo(QApplication::applicationFilePath()).completeBaseName(), pastaTrava);
    // A later start ends here with exit code 0, before any configuration or window is built.
    if (!instancia.Primeira()) return 0;

    DefinirCaixas(&TCaixas::Programa());
    int resultado = 0;
    {
        // The scope destroys the window, data and configuration before the boxes are unset.
        TConfigValidadorXra configuracao;
        TDmValidador dm(configuracao.PastaTrabalho());
        TRelatoriosJanela relatorios;
        TFormValidadorXraZQ janela(configuracao, dm, relatorios);
        TInteracaoJanela interacao(janela.statusBar());
        // A later start's request brings this window to the front.
        QObject::connect(&instancia, &TInstanciaUnica::MostrarPedido, &janela, &TFormValidadorXraZQ::TrazerParaFrente);
        bool encerrado = false;
        // The flag records an Encerrar that arrives before exec, as during show, so that exec is
        // then not entered at all.
        QObject::connect(&janela, &TFormValidadorXraZQ::Encerrar, &aplicacao, [&] {
            encerrado = true;
            QApplication::quit();
        });
        janela.show();
        janela.activateWindow();  // also where no window manager activates a new window
        instancia.DefinirJanela(janela);
        // The exit code is exec's, or 0 when the window ended before the loop started.
        if (!encerrado) resultado = QApplication::exec();
    }
    DefinirCaixas(nullptr);
    return resultado;
}
