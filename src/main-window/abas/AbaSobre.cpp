/*
 * Builds the About tab: a flat button with the coat-of-arms image beside the scrolling credits,
 * with a bold label below them. The label gives the program's version and the running executable's
 * file date. A double click on either one opens an address through the shell. The credits report
 * it through their DuploClique signal, while this tab's event filter catches the button's double
 * click, since a push button has no double-click signal.
 */
#include "main-window/abas/AbaSobre.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "main-window/CreditosRolantes.h"
#include "main-window/NucleoJanela.h"
#include "main-window/abas/ControlesAbas.h"
#include "platform/Plataforma.h"
#include "platform/Processos.h"

namespace zq::janela {

TAbaSobre::TAbaSobre(QWidget* pai) : QWidget(pai) {
    auto* coluna = new QVBoxLayout(this);
    auto* brasao = new QPushButton(this);
    brasao->setObjectName(QStringLiteral("imgBrasao"));
    brasao->setFlat(true);
    brasao->setIcon(QIcon(QStringLiteral(":/brasao.png")));
    brasao->setIconSize(QSize(120, 140));
    brasao->setToolTip(QStringLiteral("Governo do Estado de ZQ (duplo clique)"));
    // From here on, the button's events pass through eventFilter before they reach the button.
    brasao->installEventFilter(this);
    brasao_ = brasao;
    creditos_ = new TCreditosRolantes(
        {QStringLiteral("Governo do Estado de ZQ"), QStringLiteral("Secretaria de Estado da Receita"),
         QStringLiteral("Receita Estadual"), QString(), QStringLiteral("Validador XRA-ZQ"),
         QStringLiteral("Geração do arquivo de declarações para a XAR Virtual"),
         QStringLiteral("Impressão de comprovantes de transmissão"), QString(),
         QStringLiteral("Atendimento ao contribuinte: www.receita.zq.gov.br")},
        this);
    creditos_->setObjectName(QStringLiteral("pnlCreditos"));
    creditos_->setToolTip(QStringLiteral("Secretaria de Estado da Receita (duplo clique)"));
    lblVersaoPrograma_ = new QLabel(this);
    lblVersaoPrograma_->setObjectName(QStringLiteral("lblVersaoPrograma"));
    lblVersaoPrograma_->setFont(Negrito(lblVersaoPrograma_->font()));
    // The date is the one DataDoArquivo gives for the path of the executable that is running now.
    lblVersaoPrograma_->setText(
        QStringLiteral("Validador XRA-ZQ - Versão %1 - %2")
            .arg(VersaoDoPrograma(), DataDoArquivo(CaminhoCp1252(PlataformaAtual().CaminhoProgramaEmExecucao()))));
    auto* linha = new QHBoxLayout;
    linha->addWidget(brasao);
    // Stretch 1 gives the credits the width the fixed-size button leaves, and gives the row all
    // the height the version label does not need.
    linha->addWidget(creditos_, 1);
    coluna->addLayout(linha, 1);
    coluna->addWidget(lblVersaoPrograma_, 0, Qt::AlignCenter);
    connect(creditos_, &TCreditosRolantes::DuploClique, this,
            [] { AbrirComShell(kEnderecoReceita, "", "", EstadoJanela::Normal); });
}

bool TAbaSobre::eventFilter(QObject* objeto, QEvent* evento) {
    // Returning true consumes the double click, so the button does not also see it; every other
    // event, and any other watched object, goes to the base class.
    if (objeto == brasao_ && evento->type() == QEvent::MouseButtonDblClick) {
        AbrirComShell(kEnderecoGoverno, "", "", EstadoJanela::Normal);
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace zq::janela
