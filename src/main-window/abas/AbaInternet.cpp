#include "main-window/abas/AbaInternet.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <filesystem>

#include "main-window/CampoArquivo.h"
#include "main-window/Navegador.h"
#include "main-window/TextoQt.h"
#include "main-window/abas/ControlesAbas.h"
#include "platform/Plataforma.h"
#include "selection/transmissao/ArqDadosNoldeNet.h"
#include "selection/varredura/DataHoraArquivo.h"

namespace zq::janela {

TAbaInternet::TAbaInternet(TNucleoJanela nucleo, QWidget* pai) : QWidget(pai), nucleo_(nucleo) {
    auto* coluna = new QVBoxLayout(this);
    auto* rotulo =
        new QLabel(QStringLiteral("&Nome do arquivo internet (.sfn), para TRANSMISSÃO e/ou IMPRESSÃO DE RECIBO"), this);
    edtSfn_ = new TCampoArquivo({false, QStringLiteral("Seleção do arquivo NoldeNET"),
                                 QStringLiteral("Arquivos NoldeNET (*.sfn)"), {}},
                                true, this);
    edtSfn_->setObjectName(QStringLiteral("edtSfn"));
    rotulo->setBuddy(edtSfn_->Caixa());
    btnTransmitir_ = new QPushButton(QStringLiteral("&Transmitir"), this);
    btnTransmitir_->setObjectName(QStringLiteral("btnTransmitir"));
    btnTransmitir_->setEnabled(false);
    btnTransmitir_->hide();
    auto* linhaSfn = new QHBoxLayout;
    linhaSfn->addWidget(edtSfn_, 1);
    linhaSfn->addWidget(btnTransmitir_);
    lblDeclaracoes_ = new QLabel(QStringLiteral("Declarações:"), this);
    lblDeclaracoes_->setObjectName(QStringLiteral("lblDeclaracoes"));
    lblArquivo_ = new QLabel(QStringLiteral("Arquivo: "), this);
    lblArquivo_->setObjectName(QStringLiteral("lblArquivo"));
    coluna->addWidget(rotulo);
    coluna->addLayout(linhaSfn);
    coluna->addWidget(lblDeclaracoes_);
    coluna->addWidget(lblArquivo_);
    // Both panels get the same stretch, but AbrirSfn never leaves both visible, so the shown one
    // takes the space.
    coluna->addWidget(CriarPainelRecibos(), 1);
    coluna->addWidget(CriarPainelRegistros(), 1);
    coluna->addStretch();

    // The dialog starts where the last choice was.
    edtSfn_->DefinirInicio(PastaDe(nucleo_.Configuracao.NomeArqInternet));
    connect(edtSfn_, &TCampoArquivo::Escolhido, this, &TAbaInternet::AbrirSfn);
}

TAbaInternet::~TAbaInternet() {
    // An empty box leaves the remembered path untouched, so clearing the field does not erase the
    // last choice.
    if (!edtSfn_->Texto().isEmpty()) nucleo_.Configuracao.NomeArqInternet = ParaNucleo(edtSfn_->Texto());
}

QWidget* TAbaInternet::CriarPainelRecibos() {
    painelRecibos_ = new QWidget(this);
    painelRecibos_->setObjectName(QStringLiteral("painelRecibos"));
    auto* recibos = new QVBoxLayout(painelRecibos_);
    recibos->setContentsMargins(0, 0, 0, 0);
    auto* titulo = new QLabel(QStringLiteral("Comprovantes de transmissão"), painelRecibos_);
    titulo->setFont(Negrito(titulo->font()));
    gradeRecibos_ = Grade(painelRecibos_, QStringLiteral("gradeRecibos"));
    gradeRecibos_->setToolTip(QStringLiteral("Marque os comprovantes de entrega \nde declaração que deseja imprimir."));
    auto* modeloRecibos = Modelo(nucleo_.Dm.tblNoldeNet,
                                            {"Imprimir", "Inscricao", "RazaoSocial", "Finalidade", "DataHoraRecibo",
                                             "Situacao", "CodigoRecibo"},
                                            this);
    modeloRecibos->DefinirMarcar([this](std::size_t linha, bool marcado) {
        nucleo_.Dm.tblNoldeNet.IrPara(linha);
        nucleo_.Dm.DefinirImprimir(marcado);
        EscolhidosAlterados();
    });
    modeloRecibos_ = modeloRecibos;
    gradeRecibos_->setModel(modeloRecibos_);
    AjustarColunas(gradeRecibos_);
    navRecibos_ = new TNavegador(gradeRecibos_, false, painelRecibos_);
    navRecibos_->setObjectName(QStringLiteral("navRecibos"));
    chkTodos_ = new QCheckBox(QStringLiteral("Todos"), painelRecibos_);
    chkTodos_->setObjectName(QStringLiteral("chkTodos"));
    btnRelatorioConferencia_ = new QPushButton(QStringLiteral("&Relatório conferência "), painelRecibos_);
    btnRelatorioConferencia_->setObjectName(QStringLiteral("btnRelatorioConferencia"));
    btnRelatorioConferencia_->setEnabled(false);
    btnImprimirComprovantes_ = new QPushButton(QStringLiteral("&Imprimir comprovantes escolhidos"), painelRecibos_);
    btnImprimirComprovantes_->setObjectName(QStringLiteral("btnImprimirComprovantes"));
    btnImprimirComprovantes_->setEnabled(false);
    auto* barra = new QHBoxLayout;
    barra->addWidget(navRecibos_, 1);
    barra->addWidget(chkTodos_);
    barra->addWidget(btnRelatorioConferencia_);
    barra->addWidget(btnImprimirComprovantes_);
    recibos->addWidget(titulo);
    recibos->addLayout(barra);
    recibos->addWidget(gradeRecibos_, 1);
    painelRecibos_->hide();

    // Keeps the table position on the grid's current row, so calls that act on the current record
    // use the row the user is on.
    connect(gradeRecibos_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (atual.isValid()) nucleo_.Dm.tblNoldeNet.IrPara(static_cast<std::size_t>(atual.row()));
            });
    connect(gradeRecibos_, &QTableView::clicked, modeloRecibos_, &TModeloTabelaBase::Alternar);
    connect(gradeRecibos_, &QTableView::doubleClicked, this, [this](const QModelIndex& indice) {
        // The double click's first click ticked or unticked the row: it only asks for the print.
        if (indice.column() == 0) modeloRecibos_->Alternar(indice);
        // Runs for a double click on any column; ImprimirRecibo itself does nothing when there are
        // no receipts.
        ImprimirRecibo();
    });
    // clicked comes only from the user, so the setChecked in EscolhidosAlterados never feeds back
    // into MarcarTodos.
    connect(chkTodos_, &QCheckBox::clicked, this, &TAbaInternet::MarcarTodos);
    // Both buttons use the same report call: true asks for the receipts, false for the conference
    // report.
    connect(btnImprimirComprovantes_, &QPushButton::clicked, this, [this] { ImprimirRecibos(true); });
    connect(btnRelatorioConferencia_, &QPushButton::clicked, this, [this] { ImprimirRecibos(false); });
    return painelRecibos_;
}

// The records of a ".sfn" without receipts, in the same place.
QWidget* TAbaInternet::CriarPainelRegistros() {
    painelRegistros_ = new QWidget(this);
    painelRegistros_->setObjectName(QStringLiteral("painelRegistros"));
    auto* registros = new QVBoxLayout(painelRegistros_);
    registros->setContentsMargins(0, 0, 0, 0);
    auto* titulo = new QLabel(QStringLiteral("Declarações a transmitir"), painelRegistros_);
    titulo->setFont(Negrito(titulo->font()));
    gradeRegistros_ = Grade(painelRegistros_, QStringLiteral("gradeRegistros"));
    // No tick column and no marking callback: the records are only listed.
    modeloRegistros_ = Modelo(nucleo_.Dm.tblTransmissao, {"Inscricao", "TamanhoDados", "CodigoDados"}, this);
    gradeRegistros_->setModel(modeloRegistros_);
    AjustarColunas(gradeRegistros_);
    navRegistros_ = new TNavegador(gradeRegistros_, false, painelRegistros_);
    registros->addWidget(titulo);
    registros->addWidget(navRegistros_);
    registros->addWidget(gradeRegistros_, 1);
    painelRegistros_->hide();
    return painelRegistros_;
}

void TAbaInternet::AbrirSfn(const QString& arquivo) {
    edtSfn_->DefinirTexto(arquivo);
    // Everything from the previous file is hidden first, so a failed open shows no panel or
    // transmit button from it.
    btnTransmitir_->hide();
    painelRecibos_->hide();
    painelRegistros_->hide();
    // The wait cursor lasts until the method returns, on every branch.
    TCursorEspera espera;
    const std::string caminho = ParaNucleo(arquivo);
    // Stored before opening, so after a failed open it names the new file, which ImprimirRecibo
    // then passes on.
    arquivoInternet_ = caminho;

    // The labels are filled whenever the file opened, also when its receipts then fail.
    TArqDadosNoldeNet origem;
    // On this return the two labels still show the previous file's text.
    if (!origem.Abrir(caminho)) return;  // its error box was shown
    // ok is false when listing threw; the grids are resynchronised anyway, so they show whatever
    // the tables hold now.
    const bool ok = Proteger([&] { nucleo_.Dm.ListarArquivoInternet(origem); });
    Sincronizar(gradeRecibos_, modeloRecibos_, nucleo_.Dm.tblNoldeNet);
    Sincronizar(gradeRegistros_, modeloRegistros_, nucleo_.Dm.tblTransmissao);
    EscolhidosAlterados();

    // A four-character period reads as "Dados Anuais"; any other length as "GIM", followed by the
    // period text.
    const bool anual = origem.PeriodoTexto().size() == 4;
    lblDeclaracoes_->setText(QStringLiteral("Declarações - [Tipo: %1%2]     [Quantidade: %3]")
                                 .arg(anual ? QStringLiteral("Dados Anuais ") : QStringLiteral("GIM "),
                                      DoNucleo(origem.PeriodoTexto()))
                                 .arg(origem.QuantidadeRegistros()));
    std::error_code erro;
    // An unreadable size shows as 0 and a missing date/time as empty, so the label is always
    // filled.
    const auto tamanho = std::filesystem::file_size(CaminhoNativo(caminho), erro);
    const auto dataHora = DataHoraArquivo(caminho);
    lblArquivo_->setText(QStringLiteral("Arquivo - [Tamanho: %1]     [Data/Hora de geração: %2]")
                             .arg(DoNucleo(TextoTamanhoDados(erro ? 0 : static_cast<std::int64_t>(tamanho))),
                                  dataHora ? DoNucleo(TextoDataHora(*dataHora)) : QString()));
    if (!ok) return;

    // No receipts means a file still to transmit, accepted only for identifiers 12, 15 and 16; for
    // example, 14 gets the error box and neither panel.
    if (nucleo_.Dm.tblNoldeNet.Vazia()) {
        const int identificador = origem.Identificador();
        if (identificador != 12 && identificador != 15 && identificador != 16) {
            TCaixas::Programa().Erro(
                QStringLiteral("Arquivo NoldeNet com identificador inválido, gerado por uma versão desatualizada do "
                               "'Validador Nolde/XRA-ZQ'.\n     Nome do arquivo: '%1'\n     Identificador: %2\n\nA fim "
                               "de poder efetuar o envio de declarações normais via internet, gere novamente o "
                               "arquivo de transmissão.\n\nAs declarações retificadoras só poderão ser apresentadas "
                               "na Repartição Fiscal.")
                    .arg(QFileInfo(arquivo).fileName())
                    .arg(identificador));
            return;
        }
        btnTransmitir_->show();
        painelRegistros_->show();
        return;
    }
    painelRecibos_->show();
    btnImprimirComprovantes_->setFocus();
}

void TAbaInternet::EscolhidosAlterados() {
    const int escolhidos = nucleo_.Dm.QuantidadeEscolhidos();
    const int linhas = static_cast<int>(nucleo_.Dm.tblNoldeNet.Quantidade());
    btnImprimirComprovantes_->setEnabled(escolhidos > 0);
    btnRelatorioConferencia_->setEnabled(escolhidos > 0);
    // Keeps the programmatic setChecked from emitting the box's signals.
    const QSignalBlocker bloqueio(chkTodos_);
    chkTodos_->setChecked(linhas > 0 && escolhidos == linhas);
}

void TAbaInternet::MarcarTodos(bool marcar) {
    nucleo_.Dm.EscolherTodos(marcar);
    // The position is read before the reload so it can be made the grid's current row again
    // afterwards.
    const std::size_t atual = nucleo_.Dm.tblNoldeNet.Posicao();
    modeloRecibos_->Recarregar();
    // On an empty table there is no row to select.
    if (!nucleo_.Dm.tblNoldeNet.Vazia()) {
        gradeRecibos_->setCurrentIndex(modeloRecibos_->index(static_cast<int>(atual), 0));
    }
    EscolhidosAlterados();
}

std::string TAbaInternet::SfnDaCaixa() const {
    QString texto = edtSfn_->Texto();
    // A text wrapped in quotes loses its first and last character, so "C:\a.sfn" in quotes becomes
    // C:\a.sfn; otherwise anything from the first quote on is cut, so a.sfn" -x becomes a.sfn.
    if (texto.startsWith('"')) {
        texto = texto.mid(1, texto.size() - 2);
    } else if (const auto aspas = texto.indexOf('"'); aspas >= 0) {
        texto.truncate(aspas);
    }
    return ParaNucleo(texto);
}

void TAbaInternet::ImprimirRecibos(bool comprovantes) {
    // Reads the path from the box, unlike ImprimirRecibo, which uses the path last opened.
    const std::string sfn = SfnDaCaixa();
    Proteger([&] { nucleo_.Relatorios.Recibos(nucleo_.Dm, sfn, comprovantes, window()); });
    // Emitted also when Proteger reports a failure of the report.
    emit PreviaFechada();
}

void TAbaInternet::ImprimirRecibo() {
    // Without receipts nothing is printed and no signal is emitted.
    if (nucleo_.Dm.tblNoldeNet.Vazia()) return;
    Proteger([this] { nucleo_.Relatorios.Recibo(nucleo_.Dm, arquivoInternet_, window()); });
    emit PreviaFechada();
}

}  // namespace zq::janela
