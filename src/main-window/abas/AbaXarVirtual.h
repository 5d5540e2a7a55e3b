#pragma once
// "&XARVirtual": the virtual office's ZIP of PDF receipts, listed and opened one by one.

#include <QWidget>

#include "main-window/NucleoJanela.h"
#include "selection/transmissao/RecibosColetoria.h"

class QListWidget;
class QPushButton;

namespace zq::janela {

class TCampoArquivo;

class TAbaXarVirtual final : public QWidget {
    Q_OBJECT
public:
    TAbaXarVirtual(TNucleoJanela nucleo, QWidget* pai);
    ~TAbaXarVirtual() override;

private:
    void AbrirZipRecibos(const QString& zip);
    void AbrirPdf();

    TNucleoJanela nucleo_;
    TRecibosColetoria recibosColetoria_;
    TCampoArquivo* edtZipRecibos_;
    QListWidget* lstPdfs_;
    QPushButton* btnImprimirRecibo_;
};

}  // namespace zq::janela
