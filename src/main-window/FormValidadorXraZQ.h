#pragma once
// The program's window: a banner, one page per tab over the same core and data module (abas/), "&Fechar"
// and the status bar. The window runs the activation flow and keeps the order of the pages.

#include <QMainWindow>
#include <QString>

#include "main-window/NucleoJanela.h"
#include "main-window/abas/AbaGeracao.h"

class QPushButton;
class QTabWidget;

namespace zq::janela {

class TAbaInternet;
class TAbaSintegra;
class TAbaSobre;
class TAbaXarVirtual;

class TFormValidadorXraZQ final : public QMainWindow {
    Q_OBJECT
public:
    TFormValidadorXraZQ(TConfigValidadorXra& configuracao, TDmValidador& dm, TRelatorios& relatorios,
                        QWidget* pai = nullptr);

    // The activation flow (also run by every activation of the window).
    void Ativar();
    // Brings the window to the front at a second start of the program.
    void TrazerParaFrente();

    // Window state, as the flows left it.
    TTipoDeclaracao TipoDeclaracao() const { return abaGeracao_->TipoDeclaracao(); }
    const QString& Periodo() const { return abaGeracao_->Periodo(); }
    bool FinalidadeNormal() const { return abaGeracao_->FinalidadeNormal(); }
    bool FinalidadeRetificadora() const { return abaGeracao_->FinalidadeRetificadora(); }
    int Regime() const { return abaGeracao_->Regime(); }

signals:
    // The program must end (the library is missing).
    void Encerrar();

protected:
    void changeEvent(QEvent* evento) override;

private:
    void PreviaFechada();

    TNucleoJanela nucleo_;
    bool ativando_ = false;
    bool voltaDeCaixa_ = false;

    QTabWidget* abas_;
    TAbaSintegra* abaSintegra_;
    TAbaGeracao* abaGeracao_;
    TAbaInternet* abaInternet_;
    TAbaXarVirtual* abaXarVirtual_;
    TAbaSobre* abaSobre_;
    QPushButton* btnFechar_;
};

}  // namespace zq::janela
