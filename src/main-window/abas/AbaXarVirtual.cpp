/*
 * Lets the user pick a ZIP of receipts, extracts it through recibosColetoria_ and lists the names
 * it returns. The selected one opens on a double click or on the print button. The extractor works
 * in the configuration's work folder. The destructor deletes its folder and stores the chosen
 * ZIP's path in the configuration, whose folder is where the file dialog starts on the next run.
 */
#include "main-window/abas/AbaXarVirtual.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "main-window/CampoArquivo.h"
#include "main-window/TextoQt.h"
#include "main-window/abas/ControlesAbas.h"
#include "record-model/arquivos/Arquivos.h"

namespace zq::janela {

TAbaXarVirtual::TAbaXarVirtual(TNucleoJanela nucleo, QWidget* pai)
    : QWidget(pai), nucleo_(nucleo), recibosColetoria_(nucleo.Configuracao.PastaTrabalho()) {
    auto* coluna = new QVBoxLayout(this);
    auto* rotulo = new QLabel(
        QStringLiteral("Nome do arquivo de RECIBOS DE APRESENTAÇÃO, gerado para ser entregue via XARVIRTUAL"), this);
    edtZipRecibos_ = new TCampoArquivo(
        {false, QStringLiteral("Seleção de arquivo de recibos"), QStringLiteral("Recibos Coletoria (*.zip *.ZIP)"), {}},
        true, this);
    edtZipRecibos_->setObjectName(QStringLiteral("edtZipRecibos"));
    lstPdfs_ = new QListWidget(this);
    lstPdfs_->setObjectName(QStringLiteral("lstPdfs"));
    lstPdfs_->setToolTip(QStringLiteral("Lista de recibos encontrados no arquivo de recibos\n\nPara visualizar um "
                                        "recibo, dê um duplo clique sobre o nome do mesmo."));
    btnImprimirRecibo_ = new QPushButton(QStringLiteral("&Imprimir recibo selecionado"), this);
    btnImprimirRecibo_->setObjectName(QStringLiteral("btnImprimirRecibo"));
    // Stays off until a ZIP yields at least one receipt.
    btnImprimirRecibo_->setEnabled(false);
    coluna->addWidget(rotulo);
    coluna->addWidget(edtZipRecibos_);
    coluna->addWidget(lstPdfs_, 1);
    coluna->addWidget(btnImprimirRecibo_, 0, Qt::AlignRight);

    // The dialog starts where the last choice was.
    edtZipRecibos_->DefinirInicio(PastaDe(nucleo_.Configuracao.NomeArqRecibosColetoria));
    connect(edtZipRecibos_, &TCampoArquivo::Escolhido, this, &TAbaXarVirtual::AbrirZipRecibos);
    connect(lstPdfs_, &QListWidget::itemDoubleClicked, this, &TAbaXarVirtual::AbrirPdf);
    connect(btnImprimirRecibo_, &QPushButton::clicked, this, &TAbaXarVirtual::AbrirPdf);
}

TAbaXarVirtual::~TAbaXarVirtual() {
    ApagarPasta(recibosColetoria_.Pasta(), false);
    // An empty field leaves the remembered path as it was, so closing without a choice does not
    // forget the last ZIP.
    if (!edtZipRecibos_->Texto().isEmpty()) {
        nucleo_.Configuracao.NomeArqRecibosColetoria = ParaNucleo(edtZipRecibos_->Texto());
    }
}

void TAbaXarVirtual::AbrirZipRecibos(const QString& zip) {
    edtZipRecibos_->DefinirTexto(zip);
    // The old list and the button are cleared first, so a failed extraction, reported by Proteger,
    // leaves an empty list and the button off.
    lstPdfs_->clear();
    btnImprimirRecibo_->setEnabled(false);
    TCursorEspera espera;
    Proteger([&] {
        for (const auto& nome : recibosColetoria_.Extrair(ParaNucleo(zip))) lstPdfs_->addItem(DoNucleo(nome));
    });
    if (lstPdfs_->count() > 0) {
        // Selecting the first receipt lets the print button act without a click in the list.
        lstPdfs_->setCurrentRow(0);
        btnImprimirRecibo_->setEnabled(true);
    }
}

void TAbaXarVirtual::AbrirPdf() {
    const QListWidgetItem* item = lstPdfs_->currentItem();
    // With no current item, as with an empty list, nothing happens.
    if (item == nullptr) return;
    Proteger([&] { recibosColetoria_.Abrir(ParaNucleo(item->text())); });
}

}  // namespace zq::janela
