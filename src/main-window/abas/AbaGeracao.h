#pragma once
// "&Geração": the user's choices of declaration, period, purposes and regime over the scanned media folder,
// the selection grid with its reports, and "&Salvar" of the virtual-office file.

#include <QString>
#include <QWidget>

#include "main-window/NucleoJanela.h"
#include "selection/selecao/FiltroSelecao.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace zq::janela {

class TCampoArquivo;
class TModeloTabelaBase;
class TNavegador;

class TAbaGeracao final : public QWidget {
    Q_OBJECT
public:
    TAbaGeracao(TNucleoJanela nucleo, QWidget* pai);
    ~TAbaGeracao() override;

    // Leaving the period box for this button does not validate the period.
    void DefinirBotaoFechar(const QWidget* fechar) { btnFechar_ = fechar; }
    // Every activation: the first one proposes the defaults, each one restores them (file-type flow).
    void Ativar();

    TTipoDeclaracao TipoDeclaracao() const { return tipo_; }
    const QString& Periodo() const { return periodo_; }
    bool FinalidadeNormal() const { return normal_; }
    bool FinalidadeRetificadora() const { return retificadora_; }
    int Regime() const { return regime_; }

signals:
    // A report preview closed: an activation of the window.
    void PreviaFechada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriarOpcoes(QGridLayout* grade);
    void CriarSelecao(QGridLayout* grade);
    void CriarGravacao(QGridLayout* grade);
    void Conectar();

    void PrimeiraAtivacao();
    void FluxoTipoArquivo();
    void AplicarMascaraPeriodo();
    bool AvisoRegimeNormal() const;
    void PeriodoAlterado(const QString& texto);
    bool SaidaPeriodo();
    void ValidarPeriodo(const std::string& periodo) const;
    void Filtrar();
    void EstadoBotoes();
    TFiltroDeclaracoes Filtro() const;
    void RecarregarSelecao();

    void AbrirPastaMidias();
    void ExcluirDaSelecao(int linha);
    void RelatorioConferencia();
    void NaoSelecionadas();
    void Salvar();

    TNucleoJanela nucleo_;
    TTipoDeclaracao tipo_ = TTipoDeclaracao::Gim;
    QString periodo_;
    bool normal_ = true;
    bool retificadora_ = false;
    int regime_ = 3;
    QString periodoGuardado_;
    bool normalGuardado_ = true;
    bool retificadoraGuardado_ = false;
    bool ativadoUmaVez_ = false;
    bool suprimirPeriodo_ = false;

    const QWidget* btnFechar_ = nullptr;
    QGroupBox* rgArquivo_ = nullptr;
    QRadioButton* rbGim_ = nullptr;
    QRadioButton* rbDadosAnuais_ = nullptr;
    QLineEdit* edtPeriodo_ = nullptr;
    QCheckBox* chkNormal_ = nullptr;
    QCheckBox* chkRetificadora_ = nullptr;
    QRadioButton* rbRegimeNormal_ = nullptr;
    QRadioButton* rbSimples_ = nullptr;
    TCampoArquivo* edtPastaMidias_ = nullptr;
    QPushButton* btnAbrir_ = nullptr;
    TNavegador* navSelecao_ = nullptr;
    QPushButton* btnNaoSelecionadas_ = nullptr;
    QPushButton* btnRelatorio_ = nullptr;
    QTableView* gradeSelecao_ = nullptr;
    TModeloTabelaBase* modeloSelecao_ = nullptr;
    TCampoArquivo* edtPastaDeclaracoes_ = nullptr;
    QPushButton* btnSalvar_ = nullptr;
    QProgressBar* animacao_ = nullptr;
};

}  // namespace zq::janela
