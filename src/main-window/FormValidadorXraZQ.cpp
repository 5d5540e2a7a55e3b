/*
 * Builds the main window: a banner, five tab pages that share one TNucleoJanela, and a close
 * button. It runs the activation flow, which reads the Sintegra validator's data and either shows
 * its library on the Sintegra page and activates the Geração page, or closes the window and emits
 * Encerrar when no library is found. Every window activation, and every closed report preview,
 * runs that flow again, except when the activation comes back from the program's own message box
 * or file dialog. It also moves between pages after the validator has run and brings the window to
 * the front when asked.
 */
#include "main-window/FormValidadorXraZQ.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "main-window/CaixasMensagem.h"
#include "main-window/EnterComoTab.h"
#include "main-window/TextoQt.h"
#include "main-window/abas/AbaInternet.h"
#include "main-window/abas/AbaSintegra.h"
#include "main-window/abas/AbaSobre.h"
#include "main-window/abas/AbaXarVirtual.h"
#include "main-window/abas/ControlesAbas.h"
#include "platform/Plataforma.h"
#include "selection/validador/ProgramaValidadorSintegra.h"
#include "selection/varredura/DataHoraArquivo.h"

namespace zq::janela {
namespace {
// Tooltip display time in milliseconds, 10 s.
constexpr int kDuracaoDica = 10000;
constexpr int kLarguraPadrao = 1024;
constexpr int kAlturaPadrao = 720;
}

QString VersaoDoPrograma() {
    const auto versao = PlataformaAtual().VersaoDoArquivo(PlataformaAtual().CaminhoProgramaEmExecucao());
    return DoNucleo(versao.value_or("1.0.0.0"));
}

QString DataDoArquivo(const std::string& arquivo) {
    const auto instante = DataHoraArquivo(arquivo);
    if (!instante) return {};
    // The first 10 characters keep the date "dd/mm/yyyy" and drop the time; a file with no date
    // gives an empty string.
    return DoNucleo(TextoDataHora(*instante)).left(10);
}

TFormValidadorXraZQ::TFormValidadorXraZQ(TConfigValidadorXra& configuracao, TDmValidador& dm,
                                         TRelatorios& relatorios, QWidget* pai)
    : QMainWindow(pai), nucleo_{configuracao, dm, relatorios} {
    setObjectName(QStringLiteral("FormValidadorXraZQ"));
    setWindowTitle(QStringLiteral("%1 (Versão %2)").arg(TCaixas::kTituloAplicacao, VersaoDoPrograma()));
    setWindowIcon(QIcon(QStringLiteral(":/validador-xra-zq.png")));

    auto* central = new QWidget(this);
    auto* coluna = new QVBoxLayout(central);
    auto* faixa = new QLabel(central);
    faixa->setObjectName(QStringLiteral("imgFaixa"));
    faixa->setPixmap(QIcon(QStringLiteral(":/faixa.png")).pixmap(QSize(920, 64)));
    faixa->setAlignment(Qt::AlignCenter);
    coluna->addWidget(faixa);

    abas_ = new QTabWidget(central);
    abas_->setObjectName(QStringLiteral("abas"));
    abaSintegra_ = new TAbaSintegra(nucleo_, abas_);
    abaGeracao_ = new TAbaGeracao(nucleo_, abas_);
    abaInternet_ = new TAbaInternet(nucleo_, abas_);
    abaXarVirtual_ = new TAbaXarVirtual(nucleo_, abas_);
    abaSobre_ = new TAbaSobre(abas_);
    // The order of addTab is the order of the tabs; the ampersands give each tab an Alt mnemonic.
    abas_->addTab(abaSintegra_, QStringLiteral("&Sintegra"));
    abas_->addTab(abaGeracao_, QStringLiteral("&Geração"));
    abas_->addTab(abaInternet_, QStringLiteral("&Internet"));
    abas_->addTab(abaXarVirtual_, QStringLiteral("&XARVirtual"));
    abas_->addTab(abaSobre_, QStringLiteral("So&bre"));
    coluna->addWidget(abas_, 1);

    btnFechar_ = new QPushButton(QStringLiteral("&Fechar"), central);
    btnFechar_->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar_, &QPushButton::clicked, this, &QWidget::close);
    coluna->addWidget(btnFechar_, 0, Qt::AlignRight);
    setCentralWidget(central);
    // The Geração page needs the close button so that leaving the period box for it does not run
    // the period check.
    abaGeracao_->DefinirBotaoFechar(btnFechar_);

    new TkEnterAsTab(this);
    // Only widgets that exist at this point are reached. Example: the period box's tooltip gets 10
    // s, and the status bar shows its first line, "Período das declarações que deseja
    // apresentar.".
    for (QWidget* controle : findChildren<QWidget*>()) {
        if (!controle->toolTip().isEmpty()) {
            controle->setToolTipDuration(kDuracaoDica);
            if (controle->statusTip().isEmpty()) controle->setStatusTip(controle->toolTip().split('\n').first());
        }
    }

    connect(abas_, &QTabWidget::currentChanged, this, [this](int aba) {
        if (abas_->widget(aba) == abaInternet_) AvisoEntrega();
    });
    // After the Sintegra validator runs, the user is taken straight to the Geração page.
    connect(abaSintegra_, &TAbaSintegra::ValidadorExecutado, this, [this] { abas_->setCurrentWidget(abaGeracao_); });
    connect(abaGeracao_, &TAbaGeracao::PreviaFechada, this, &TFormValidadorXraZQ::PreviaFechada);
    connect(abaInternet_, &TAbaInternet::PreviaFechada, this, &TFormValidadorXraZQ::PreviaFechada);
    abas_->setCurrentIndex(0);

    // Resizable and maximisable; the grids take the room the window gets.
    resize(kLarguraPadrao, kAlturaPadrao);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        // Moves the window so that its centre falls on the centre of the primary screen's
        // available area.
        move(tela->availableGeometry().center() - rect().center());
    }
}

// Connected to both pages' PreviaFechada signals.
void TFormValidadorXraZQ::PreviaFechada() {
    statusBar()->clearMessage();
    // Closing a preview is an activation: the first activation's period and purposes come back.
    Ativar();
}

void TFormValidadorXraZQ::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // Our own message boxes and file dialogs hand the activation back without a new activation flow:
        // the period or purposes the user just set would be lost to the stored ones at every box.
        const QWidget* ativa = QApplication::activeWindow();
        // Recorded when the window loses activation, since that is when the new active window is
        // known.
        voltaDeCaixa_ = qobject_cast<const QMessageBox*>(ativa) != nullptr || qobject_cast<const QFileDialog*>(ativa) != nullptr;
        return;
    }
    // Skips exactly one activation after a box or dialog and clears the flag for the next one.
    if (std::exchange(voltaDeCaixa_, false)) return;
    Ativar();
}

void TFormValidadorXraZQ::Ativar() {
    // Guards against the flow running again while it is running, for example when one of its own
    // boxes hands the activation back.
    if (ativando_) return;
    ativando_ = true;
    // Clears the guard on every way out, including the early returns and exceptions.
    struct Fim {
        bool& ativando;
        ~Fim() { ativando = false; }
    } fim{ativando_};

    std::string dll;
    // When Proteger reports a failure the flow stops here and the window stays open.
    if (!Proteger([&] {
            TProgramaValidadorSintegra programa(nucleo_.Configuracao.ValidadorSintegra);
            // The validator path found is written back to the configuration.
            nucleo_.Configuracao.ValidadorSintegra = programa.CaminhoValidador();
            dll = programa.CaminhoDll();
        })) {
        return;
    }
    // An empty library path means the program cannot work: the window closes and Encerrar asks for
    // the end.
    if (dll.empty()) {
        close();
        emit Encerrar();
        return;
    }
    abaSintegra_->MostrarBiblioteca(dll);
    abaGeracao_->Ativar();
}

void TFormValidadorXraZQ::TrazerParaFrente() {
    // Clears only the minimised bit and keeps any other state, such as maximised.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    showNormal();
    raise();
    activateWindow();
}

}  // namespace zq::janela
