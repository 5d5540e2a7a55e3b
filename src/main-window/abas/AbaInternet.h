/*
 * Declares the "&Internet" tab widget, which opens a ".sfn" file and shows either its receipts for
 * printing or its records, announcing each closed report preview through PreviaFechada.
 */
#pragma once
// "&Internet": a transmission file (".sfn") with its receipts, checked and chosen for printing, or its bare
// records.

#include <QWidget>
#include <string>

#include "main-window/NucleoJanela.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace zq::janela {

class TCampoArquivo;
class TModeloTabelaBase;
class TNavegador;

class TAbaInternet final : public QWidget {
    Q_OBJECT
public:
    TAbaInternet(TNucleoJanela nucleo, QWidget* pai);
    ~TAbaInternet() override;

signals:
    // A report preview closed: an activation of the window.
    void PreviaFechada();

private:
    QWidget* CriarPainelRecibos();
    QWidget* CriarPainelRegistros();

    void AbrirSfn(const QString& arquivo);
    void EscolhidosAlterados();
    void MarcarTodos(bool marcar);
    // Returns the box text with surrounding or trailing quotes removed, as the path for the
    // multi-receipt reports.
    std::string SfnDaCaixa() const;
    void ImprimirRecibos(bool comprovantes);
    void ImprimirRecibo();

    TNucleoJanela nucleo_;
    // Path given to the last AbrirSfn, set even when opening failed; ImprimirRecibo passes it to
    // the single-receipt report.
    std::string arquivoInternet_;

    TCampoArquivo* edtSfn_ = nullptr;
    QPushButton* btnTransmitir_ = nullptr;
    QLabel* lblDeclaracoes_ = nullptr;
    QLabel* lblArquivo_ = nullptr;
    QWidget* painelRecibos_ = nullptr;
    QWidget* painelRegistros_ = nullptr;
    QTableView* gradeRecibos_ = nullptr;
    TModeloTabelaBase* modeloRecibos_ = nullptr;
    TNavegador* navRecibos_ = nullptr;
    QTableView* gradeRegistros_ = nullptr;
    TModeloTabelaBase* modeloRegistros_ = nullptr;
    TNavegador* navRegistros_ = nullptr;
    QCheckBox* chkTodos_ = nullptr;
    QPushButton* btnRelatorioConferencia_ = nullptr;
    QPushButton* btnImprimirComprovantes_ = nullptr;
};

}  // namespace zq::janela
