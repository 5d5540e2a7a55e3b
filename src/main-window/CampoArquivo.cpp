/*
 * Provides a line edit with a "…" button that opens a folder or file dialog described by a
 * TDialogoPedido and emits Escolhido with the path picked. Escolher is the only way the dialog is
 * opened, so a function installed through DefinirEscolha can answer in place of the real dialog.
 */
#include "main-window/CampoArquivo.h"

#include <QFileDialog>
#include <QHBoxLayout>

namespace zq::janela {
namespace {

TEscolha& EscolhaDefinida() {
    static TEscolha escolha;
    return escolha;
}

}  // namespace

void DefinirEscolha(TEscolha escolha) { EscolhaDefinida() = std::move(escolha); }

QString Escolher(QWidget* pai, const TDialogoPedido& dialogo) {
    if (EscolhaDefinida()) return EscolhaDefinida()(dialogo);
    // Pasta picks the folder dialog, which ignores the filter; otherwise the file dialog uses
    // Filtro.
    if (dialogo.Pasta) return QFileDialog::getExistingDirectory(pai, dialogo.Titulo, dialogo.Inicio);
    return QFileDialog::getOpenFileName(pai, dialogo.Titulo, dialogo.Inicio, dialogo.Filtro);
}

TCampoArquivo::TCampoArquivo(TDialogoPedido dialogo, bool permiteDigitar, QWidget* pai)
    : QWidget(pai), dialogo_(std::move(dialogo)), caixa_(new QLineEdit(this)), botao_(new QToolButton(this)) {
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(2);
    // When typing is not allowed the box only changes through DefinirTexto, for example after a
    // choice.
    caixa_->setReadOnly(!permiteDigitar);
    botao_->setText(QStringLiteral("…"));
    botao_->setToolTip(dialogo_.Titulo);
    linha->addWidget(caixa_, 1);
    linha->addWidget(botao_);
    // Focusing the field, for example from a label's mnemonic or the tab order, puts the focus in
    // the line edit.
    setFocusProxy(caixa_);
    connect(botao_, &QToolButton::clicked, this, [this] {
        // A copy, so filling an empty start from the box never changes the stored request for
        // later clicks.
        TDialogoPedido dialogo = dialogo_;
        if (dialogo.Inicio.isEmpty()) dialogo.Inicio = caixa_->text();  // where the box points
        const QString caminho = Escolher(window(), dialogo);
        // An empty path, as returned when the dialog is cancelled, emits nothing.
        if (caminho.isEmpty()) return;
        emit Escolhido(caminho);
    });
}

}  // namespace zq::janela
