/*
 * Builds and drives the Geração page: the declaration options, the media folder loaded into
 * tblSelecao, a filtered grid of declarations with its reports, and the writing of the
 * declarations file. The choices are kept in tipo_, periodo_, normal_, retificadora_ and regime_,
 * and each change of option calls Filtrar, which asks the data module for the declarations that
 * fit Filtro() and refreshes the grid and buttons. The first activation sets the type and period
 * and stores copies of period and purposes; each later activation puts those copies back through
 * FluxoTipoArquivo. Filtrar does nothing before the first activation or while the media folder
 * does not exist.
 */
#include "main-window/abas/AbaGeracao.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <filesystem>

#include "main-window/CampoArquivo.h"
#include "main-window/JanelaNaoSelecionadas.h"
#include "main-window/Navegador.h"
#include "main-window/TextoQt.h"
#include "main-window/abas/ControlesAbas.h"
#include "platform/Plataforma.h"
#include "record-model/arquivos/Arquivos.h"
#include "record-model/arquivos/Interacao.h"
#include "record-model/comum/Periodos.h"

namespace zq::janela {
namespace {

// Qt input masks: each 0 takes an optional digit and "_" fills the blanks, giving "yyyy-mm" for
// GIM and "yyyy" for annual data.
const QString kMascaraGim = QStringLiteral("0000-00;_");
const QString kMascaraDadosAnuais = QStringLiteral("0000;_");

const QString kDicaPeriodo = QStringLiteral(
    "Período das declarações que deseja apresentar.\n\n     Para arquivos do Tipo XAR Virtual, esse campo pode ser "
    "deixado em branco,\npermitindo a apresentação de declarações de mais de um período de referência.");
const QString kDicaPastaMidias = QStringLiteral(
    "Pasta dos arquivos gerados pela opção \"Gerar Mídia\" do Validador Sintegra:\n"
    "arquivos ZIP cujos nomes começam pelo CNPJ do declarante.\n"
    "Todas as declarações encontradas nessa pasta são listadas abaixo,\n"
    "conforme as opções de declaração, período, finalidade e regime.");

// Counts only digits, so blanks and the dash do not count: "2015-12" has 6, an empty GIM mask has
// 0.
int Digitos(const QString& texto) {
    return static_cast<int>(std::count_if(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }));
}

}  // namespace

TAbaGeracao::TAbaGeracao(TNucleoJanela nucleo, QWidget* pai) : QWidget(pai), nucleo_(nucleo) {
    auto* grade = new QGridLayout(this);
    CriarOpcoes(grade);
    CriarSelecao(grade);
    CriarGravacao(grade);
    grade->setColumnStretch(0, 1);
    // Focus in reading order: the grid sits below the buttons over it.
    QWidget::setTabOrder(btnRelatorio_, gradeSelecao_);
    QWidget::setTabOrder(gradeSelecao_, edtPastaDeclaracoes_->Caixa());
    Conectar();

    // Both folders come from the configuration, and the destructor writes the boxes back to it.
    edtPastaMidias_->DefinirTexto(DoNucleo(nucleo_.Configuracao.PastaSintegra));
    edtPastaDeclaracoes_->DefinirTexto(DoNucleo(nucleo_.Configuracao.PastaColetoria));
}

TAbaGeracao::~TAbaGeracao() {
    nucleo_.Configuracao.PastaSintegra = ParaNucleo(edtPastaMidias_->Texto());
    nucleo_.Configuracao.PastaColetoria = ParaNucleo(edtPastaDeclaracoes_->Texto());
}

void TAbaGeracao::CriarOpcoes(QGridLayout* grade) {
    rgArquivo_ = new QGroupBox(QStringLiteral(" &Arquivo "), this);
    auto* arquivoLinhas = new QVBoxLayout(rgArquivo_);
    auto* rbInternet = new QRadioButton(QStringLiteral("Internet"), rgArquivo_);
    auto* rbXar = new QRadioButton(QStringLiteral("XARVirtual"), rgArquivo_);
    rbXar->setChecked(true);
    arquivoLinhas->addWidget(rbInternet);
    arquivoLinhas->addWidget(rbXar);
    // The file type is fixed to XARVirtual; the group only shows it.
    rgArquivo_->setEnabled(false);

    auto* rgDeclaracao = new QGroupBox(QStringLiteral(" &Declaração "), this);
    auto* declaracaoLinhas = new QVBoxLayout(rgDeclaracao);
    rbGim_ = new QRadioButton(QStringLiteral("GIM"), rgDeclaracao);
    rbGim_->setObjectName(QStringLiteral("rbGim"));
    rbDadosAnuais_ = new QRadioButton(QStringLiteral("Dados Anuais"), rgDeclaracao);
    rbDadosAnuais_->setObjectName(QStringLiteral("rbDadosAnuais"));
    rbGim_->setChecked(true);
    declaracaoLinhas->addWidget(rbGim_);
    declaracaoLinhas->addWidget(rbDadosAnuais_);

    auto* gbPeriodo = new QGroupBox(QStringLiteral(" &Período "), this);
    gbPeriodo->setToolTip(kDicaPeriodo);
    auto* periodoLinhas = new QVBoxLayout(gbPeriodo);
    edtPeriodo_ = new QLineEdit(gbPeriodo);
    edtPeriodo_->setObjectName(QStringLiteral("edtPeriodo"));
    edtPeriodo_->setInputMask(kMascaraGim);
    edtPeriodo_->setToolTip(kDicaPeriodo);
    edtPeriodo_->setMaximumWidth(90);
    // The filter catches focus leaving the box, so the period is checked on exit as well as while
    // typing.
    edtPeriodo_->installEventFilter(this);
    periodoLinhas->addWidget(edtPeriodo_);
    periodoLinhas->addStretch();
    gbPeriodo->setFocusProxy(edtPeriodo_);

    auto* gbFinalidade = new QGroupBox(QStringLiteral(" &Finalidade "), this);
    auto* finalidadeLinhas = new QVBoxLayout(gbFinalidade);
    chkNormal_ = new QCheckBox(QStringLiteral("Declaração &Normal"), gbFinalidade);
    chkNormal_->setObjectName(QStringLiteral("chkNormal"));
    chkNormal_->setChecked(true);
    chkRetificadora_ = new QCheckBox(QStringLiteral("Declaração &Retificadora"), gbFinalidade);
    chkRetificadora_->setObjectName(QStringLiteral("chkRetificadora"));
    // Enabled by FluxoTipoArquivo once the page has been activated.
    chkRetificadora_->setEnabled(false);
    finalidadeLinhas->addWidget(chkNormal_);
    finalidadeLinhas->addWidget(chkRetificadora_);

    auto* rgRegime = new QGroupBox(QStringLiteral(" &Regime"), this);
    auto* regimeLinhas = new QVBoxLayout(rgRegime);
    rbRegimeNormal_ = new QRadioButton(QStringLiteral("Normal"), rgRegime);
    rbRegimeNormal_->setObjectName(QStringLiteral("rbRegimeNormal"));
    rbSimples_ = new QRadioButton(QStringLiteral("Simples Nacional"), rgRegime);
    rbSimples_->setObjectName(QStringLiteral("rbSimples"));
    rbSimples_->setChecked(true);
    regimeLinhas->addWidget(rbRegimeNormal_);
    regimeLinhas->addWidget(rbSimples_);

    auto* opcoes = new QHBoxLayout;
    for (QGroupBox* grupo : {rgArquivo_, rgDeclaracao, gbPeriodo, gbFinalidade, rgRegime}) opcoes->addWidget(grupo);
    grade->addLayout(opcoes, 0, 0, 1, 3);
}

void TAbaGeracao::CriarSelecao(QGridLayout* grade) {
    auto* lblPastaMidias = new QLabel(QStringLiteral("Pasta dos arquivos gerados pelo Validador Sintegra"), this);
    // A folder dialog, and the box cannot be typed in, so the folder changes only through the
    // dialog.
    edtPastaMidias_ = new TCampoArquivo({true, QStringLiteral("Pasta de arquivos validados pelo Sintegra"), {}, {}},
                                        false, this);
    edtPastaMidias_->setObjectName(QStringLiteral("edtPastaMidias"));
    edtPastaMidias_->Caixa()->setToolTip(kDicaPastaMidias);
    btnAbrir_ = new QPushButton(QStringLiteral("&Abrir"), this);
    btnAbrir_->setObjectName(QStringLiteral("btnAbrir"));
    grade->addWidget(lblPastaMidias, 1, 0, 1, 3);
    grade->addWidget(edtPastaMidias_, 2, 0, 1, 2);
    grade->addWidget(btnAbrir_, 2, 2);

    gradeSelecao_ = Grade(this, QStringLiteral("gradeSelecao"));
    auto* modeloSelecao = Modelo(nucleo_.Dm.tblSelecao,
                                            {"Periodo", "Tipo", "Finalidade", "Inscricao", "RazaoSocial",
                                             "descRegApuracao", "DataHoraMidia", "VersaoSintegra"},
                                            this);
    modeloSelecao->DefinirTitulo(QStringLiteral("descRegApuracao"), QStringLiteral("Regime de apuração"));
    modeloSelecao_ = modeloSelecao;
    gradeSelecao_->setModel(modeloSelecao_);
    AjustarColunas(gradeSelecao_);
    gradeSelecao_->setToolTip(QStringLiteral("Declarações encontradas na pasta indicada"));
    navSelecao_ = new TNavegador(gradeSelecao_, true, this);
    navSelecao_->setObjectName(QStringLiteral("navSelecao"));
    btnNaoSelecionadas_ = new QPushButton(QStringLiteral("Declarações não selecionadas"), this);
    btnNaoSelecionadas_->setObjectName(QStringLiteral("btnNaoSelecionadas"));
    btnRelatorio_ = new QPushButton(QStringLiteral("Relatório de Conferência"), this);
    btnRelatorio_->setObjectName(QStringLiteral("btnRelatorio"));
    // Disabled until tblSelecao has rows; EstadoBotoes keeps the report and save buttons in step
    // with it.
    btnRelatorio_->setEnabled(false);
    auto* barra = new QHBoxLayout;
    barra->addWidget(navSelecao_, 1);
    barra->addWidget(btnNaoSelecionadas_);
    barra->addWidget(btnRelatorio_);
    grade->addLayout(barra, 3, 0, 1, 3);
    grade->addWidget(gradeSelecao_, 4, 0, 1, 3);
    grade->setRowStretch(4, 1);
}

void TAbaGeracao::CriarGravacao(QGridLayout* grade) {
    auto* lblPastaDeclaracoes = new QLabel(QStringLiteral("Pasta para gravação do arquivo de declarações"), this);
    edtPastaDeclaracoes_ = new TCampoArquivo(
        {true, QStringLiteral("Pasta para gravaçao do arquivo de declarações"), {}, {}}, false, this);
    edtPastaDeclaracoes_->setObjectName(QStringLiteral("edtPastaDeclaracoes"));
    btnSalvar_ = new QPushButton(QStringLiteral("&Salvar"), this);
    btnSalvar_->setObjectName(QStringLiteral("btnSalvar"));
    btnSalvar_->setEnabled(false);
    animacao_ = new QProgressBar(this);
    animacao_->setObjectName(QStringLiteral("animacao"));
    // Range 0 to 0 makes the bar a busy indicator; it is shown only while Salvar writes the file.
    animacao_->setRange(0, 0);
    animacao_->setTextVisible(false);
    animacao_->setMaximumWidth(80);
    animacao_->hide();
    grade->addWidget(lblPastaDeclaracoes, 5, 0, 1, 3);
    grade->addWidget(edtPastaDeclaracoes_, 6, 0);
    grade->addWidget(animacao_, 6, 1);
    grade->addWidget(btnSalvar_, 6, 2);
}

void TAbaGeracao::Conectar() {
    // Changing the type changes the mask, which can clear the period, before the buttons and the
    // filter run.
    connect(rbGim_, &QRadioButton::clicked, this, [this] {
        tipo_ = TTipoDeclaracao::Gim;
        AplicarMascaraPeriodo();
        EstadoBotoes();
        Proteger([this] { Filtrar(); });
    });
    connect(rbDadosAnuais_, &QRadioButton::clicked, this, [this] {
        tipo_ = TTipoDeclaracao::DadosAnuais;
        AplicarMascaraPeriodo();
        EstadoBotoes();
        Proteger([this] { Filtrar(); });
    });
    // Typing is checked while it happens; PeriodoAlterado acts only on a complete period.
    connect(edtPeriodo_, &QLineEdit::textChanged, this, &TAbaGeracao::PeriodoAlterado);
    connect(chkNormal_, &QCheckBox::clicked, this, [this](bool marcado) {
        normal_ = marcado;
        Proteger([this] { Filtrar(); });
    });
    connect(chkRetificadora_, &QCheckBox::clicked, this, [this](bool marcado) {
        retificadora_ = marcado;
        Proteger([this] { Filtrar(); });
    });
    connect(rbRegimeNormal_, &QRadioButton::clicked, this, [this] {
        // The Normal radio stores 1, the Simples radio 3; AbrirPastaMidias reads the same values
        // back from the radios.
        regime_ = 1;
        if (AvisoRegimeNormal()) {
            TCaixas::Programa().Simples(QStringLiteral("Para o regime Normal, o maior período da entrega é 12/2015"));
        }
        Proteger([this] { Filtrar(); });
    });
    connect(rbSimples_, &QRadioButton::clicked, this, [this] {
        regime_ = 3;
        Proteger([this] { Filtrar(); });
    });
    connect(edtPastaMidias_, &TCampoArquivo::Escolhido, this, [this](const QString& pasta) {
        // The chosen folder is stored in the box in normalised form and loaded at once.
        edtPastaMidias_->DefinirTexto(DoNucleo(IncluirBarra(ParaNucleo(pasta))));
        AbrirPastaMidias();
    });
    connect(btnAbrir_, &QPushButton::clicked, this, &TAbaGeracao::AbrirPastaMidias);
    connect(navSelecao_, &TNavegador::ExclusaoPedida, this, &TAbaGeracao::ExcluirDaSelecao);
    connect(gradeSelecao_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // Keeps the table's current row in step with the grid's, so the conference report
                // uses the row the user picked.
                if (atual.isValid()) nucleo_.Dm.tblSelecao.IrPara(static_cast<std::size_t>(atual.row()));
            });
    connect(gradeSelecao_, &QTableView::doubleClicked, this, [this] {
        // A double-click does nothing while the grid is empty and the report button is disabled.
        if (btnRelatorio_->isEnabled()) RelatorioConferencia();
    });
    connect(btnRelatorio_, &QPushButton::clicked, this, &TAbaGeracao::RelatorioConferencia);
    connect(btnNaoSelecionadas_, &QPushButton::clicked, this, &TAbaGeracao::NaoSelecionadas);
    connect(edtPastaDeclaracoes_, &TCampoArquivo::Escolhido, this, [this](const QString& pasta) {
        // The declarations folder goes into the configuration at once, not only when the page is
        // destroyed.
        nucleo_.Configuracao.PastaColetoria = NormalizarPastaConfig(ParaNucleo(pasta));
        edtPastaDeclaracoes_->DefinirTexto(DoNucleo(nucleo_.Configuracao.PastaColetoria));
        EstadoBotoes();
    });
    // Salvar reports its errors by throwing; Proteger here catches them.
    connect(btnSalvar_, &QPushButton::clicked, this, [this] { Proteger([this] { Salvar(); }); });
}

// ---- activation ----

void TAbaGeracao::Ativar() {
    // The first activation happens once; every activation, that one included, then runs
    // FluxoTipoArquivo.
    if (!ativadoUmaVez_) PrimeiraAtivacao();
    Proteger([this] { FluxoTipoArquivo(); });
}

void TAbaGeracao::PrimeiraAtivacao() {
    TCursorEspera espera;
    // The window stays disabled while the defaults are computed from the data module.
    window()->setEnabled(false);
    // Annual data is chosen only when it exists and no GIM exists; then the period is the previous
    // year, otherwise it is the GIM period before the current one, written with "-".
    if (nucleo_.Dm.DadosAnuaisEncontrados() && !nucleo_.Dm.GimEncontrada()) {
        tipo_ = TTipoDeclaracao::DadosAnuais;
        periodoGuardado_ = QString::number(AnoAnterior());
    } else {
        tipo_ = TTipoDeclaracao::Gim;
        periodoGuardado_ = DoNucleo(PeriodoAnteriorDe("-"));
    }
    // The stored copies are the values each later activation restores.
    normal_ = normalGuardado_ = true;
    retificadora_ = retificadoraGuardado_ = false;
    periodo_ = periodoGuardado_;
    (tipo_ == TTipoDeclaracao::Gim ? rbGim_ : rbDadosAnuais_)->setChecked(true);
    AplicarMascaraPeriodo();
    ativadoUmaVez_ = true;
    window()->setEnabled(true);
}

void TAbaGeracao::FluxoTipoArquivo() {
    // Drops any period or purpose changed since the last activation and puts back the stored ones.
    normal_ = normalGuardado_;
    retificadora_ = retificadoraGuardado_;
    periodo_ = periodoGuardado_;
    chkRetificadora_->setEnabled(true);
    chkRetificadora_->setChecked(retificadora_);
    chkNormal_->setChecked(normal_);
    AplicarMascaraPeriodo();
    edtPastaDeclaracoes_->DefinirTexto(DoNucleo(nucleo_.Configuracao.PastaColetoria));
    Filtrar();
}

// ---- period, purposes, regime and the filter ----

bool TAbaGeracao::AvisoRegimeNormal() const {
    // Only when the period in the box cannot be delivered under the Normal regime.
    const QString texto = edtPeriodo_->text();
    // An empty period also brings the notice about the Normal regime.
    if (PeriodoVazio(ParaNucleo(texto))) return true;
    // A plain text comparison works because both forms have fixed width: "2015-12" is below
    // "2016-01" and gets no notice, "2016-03" is not below and gets one; annual data compares
    // against "2016".
    return texto >= (tipo_ == TTipoDeclaracao::Gim ? QStringLiteral("2016-01") : QStringLiteral("2016"));
}

void TAbaGeracao::AplicarMascaraPeriodo() {
    // Stops PeriodoAlterado from reacting to the clear and setText below.
    suprimirPeriodo_ = true;
    const QString mascara = tipo_ == TTipoDeclaracao::Gim ? kMascaraGim : kMascaraDadosAnuais;
    // The box is cleared only when the mask actually changes, since the old text may not fit the
    // new mask.
    if (edtPeriodo_->inputMask() != mascara) {
        edtPeriodo_->clear();
        edtPeriodo_->setInputMask(mascara);
        const int digitos = Digitos(periodo_);
        // Example: moving from GIM "2015-12" (6 digits) to annual data drops the period, as does
        // moving from "2015" (4 digits) to GIM.
        if ((tipo_ == TTipoDeclaracao::Gim && digitos != 6) || (tipo_ == TTipoDeclaracao::DadosAnuais && digitos != 4)) {
            periodo_.clear();
        }
    }
    edtPeriodo_->setText(periodo_);
    suprimirPeriodo_ = false;
}

void TAbaGeracao::PeriodoAlterado(const QString& texto) {
    if (suprimirPeriodo_ || texto == periodo_) return;
    const int digitos = Digitos(texto);
    // GIM counts an emptied box (0 digits) or a full one (6); annual data counts only a full year,
    // so emptying that box waits for focus out.
    const bool completo = tipo_ == TTipoDeclaracao::Gim ? (digitos == 0 || digitos == 6) : digitos == 4;
    if (completo) SaidaPeriodo();
}

bool TAbaGeracao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edtPeriodo_ && evento->type() == QEvent::FocusOut) {
        const QWidget* destino = QApplication::focusWidget();
        // No check when the focus goes to Fechar or Salvar, or when the window is not active, as
        // when a box of our own has opened.
        if (destino != btnFechar_ && destino != btnSalvar_ && isActiveWindow()) SaidaPeriodo();
    }
    return QWidget::eventFilter(objeto, evento);
}

// Returns false when the check failed, with the focus put back in the period box.
bool TAbaGeracao::SaidaPeriodo() {
    const bool ok = Proteger([this] {
        periodo_ = edtPeriodo_->text();
        EstadoBotoes();
        const std::string periodo = ParaNucleo(periodo_);
        // An empty period goes unchecked; under regime 1 it only brings the notice about the
        // Normal regime.
        if (PeriodoVazio(periodo)) {
            if (regime_ == 1) {
                TCaixas::Programa().Simples(
                    QStringLiteral("Para a geração de arquivos para o regime Normal, o maior período da entrega é 12/2015"));
            }
        } else {
            // A period that fails the check stops the step, so Filtrar does not run.
            ValidarPeriodo(periodo);
        }
        Filtrar();
    });
    if (!ok) edtPeriodo_->setFocus();
    return ok;
}

void TAbaGeracao::ValidarPeriodo(const std::string& periodo) const {
    if (tipo_ == TTipoDeclaracao::DadosAnuais) {
        zq::ValidarAno(periodo, std::to_string(AnoDe()));
    } else {
        zq::ValidarPeriodo(periodo, FormatarPeriodo("-"));
    }
}

TFiltroDeclaracoes TAbaGeracao::Filtro() const {
    TFiltroDeclaracoes filtro;
    filtro.Tipo = tipo_;
    // The box's empty form is never sent; an empty period always reaches the filter as an empty
    // string.
    filtro.Periodo = PeriodoVazio(ParaNucleo(periodo_)) ? std::string() : ParaNucleo(periodo_);
    filtro.Regime = regime_;
    filtro.Normal = normal_;
    filtro.Retificadora = retificadora_;
    return filtro;
}

void TAbaGeracao::Filtrar() {
    // Before the first activation, or while the media folder is missing, the grid keeps what it
    // shows.
    if (!ativadoUmaVez_ || !PastaExiste(edtPastaMidias_->Texto())) return;
    nucleo_.Dm.SelecionarDeclaracoes(Filtro());
    RecarregarSelecao();
}

void TAbaGeracao::RecarregarSelecao() {
    Sincronizar(gradeSelecao_, modeloSelecao_, nucleo_.Dm.tblSelecao);
    EstadoBotoes();
}

void TAbaGeracao::EstadoBotoes() {
    const bool comLinhas = !nucleo_.Dm.tblSelecao.Vazia();
    btnRelatorio_->setEnabled(comLinhas);
    btnSalvar_->setEnabled(comLinhas);
}

// ---- media folder, selection and its reports ----

void TAbaGeracao::AbrirPastaMidias() {
    // Regime is read again from the radios, since the folder can be opened before any radio click.
    regime_ = rbRegimeNormal_->isChecked() ? 1 : 3;
    const std::string pasta = IncluirBarra(ParaNucleo(edtPastaMidias_->Texto()));
    edtPastaMidias_->DefinirTexto(DoNucleo(pasta));
    {
        TCursorEspera espera;
        // The wait cursor covers only the loading; the grid is reloaded even after a failure so it
        // matches the table.
        const bool ok = Proteger([&] { nucleo_.Dm.CarregarPastaMidias(pasta); });
        RecarregarSelecao();
        if (!ok) return;
    }
    // Filtering runs only after a successful load.
    Proteger([this] { Filtrar(); });
}

void TAbaGeracao::ExcluirDaSelecao(int linha) {
    // The default answer is "&Não".
    if (!TCaixas::Programa().Pergunta(QStringLiteral("Confirma exclusão do registro?"), false)) return;
    nucleo_.Dm.tblSelecao.Remover(static_cast<std::size_t>(linha));
    RecarregarSelecao();
}

void TAbaGeracao::RelatorioConferencia() {
    if (nucleo_.Dm.tblSelecao.Vazia()) return;
    Proteger([this] { nucleo_.Relatorios.Conferencia(nucleo_.Dm, window()); });
    // Emitted even when the report failed, and the window then runs its activation flow again.
    emit PreviaFechada();
}

void TAbaGeracao::NaoSelecionadas() {
    if (!Proteger([this] { nucleo_.Dm.ListarNaoSelecionadas(Filtro()); })) return;
    // The same filter as the grid lists the declarations left out into tblResProces, shown in a
    // modal window.
    TfrmListaDeclNaoSelecionadas janela(nucleo_.Dm.tblResProces, window());
    janela.exec();
}

// ---- the virtual-office file ----

void TAbaGeracao::Salvar() {
    const std::size_t quantidade = nucleo_.Dm.tblSelecao.Quantidade();
    // Example: 1 gives "a declaração relacionada", 3 gives "as 3 declarações relacionadas".
    const QString quais = quantidade == 1 ? QStringLiteral("a declaração relacionada")
                                          : QStringLiteral("as %1 declarações relacionadas").arg(quantidade);
    if (!TCaixas::Programa().Pergunta(QStringLiteral("Confirma a geração do arquivo de transmissão para %1?").arg(quais),
                                      true)) {
        return;
    }
    const QString caixa = edtPastaDeclaracoes_->Texto();
    // Errors are thrown and reach the user through the Proteger that calls Salvar.
    if (caixa.isEmpty()) throw Excecao(ParaNucleo(QStringLiteral("A pasta do arquivo de declarações deve ser informada!")));
    const std::string pasta = IncluirBarra(ParaNucleo(caixa));
    edtPastaDeclaracoes_->DefinirTexto(DoNucleo(pasta));
    // A folder that does not exist is created, with its parents, only if the user confirms.
    if (!PastaExiste(DoNucleo(pasta))) {
        if (!TCaixas::Programa().Pergunta(
                QStringLiteral("A pasta do arquivo de declarações não existe. Deseja criá-la?"), true)) {
            return;
        }
        std::error_code erro;
        std::filesystem::create_directories(CaminhoNativo(pasta), erro);
        if (erro) throw ErroDeGravacao(pasta);
    }

    std::string saida;
    {
        btnSalvar_->hide();
        animacao_->show();
        TCursorEspera espera;
        // Brings the save button back and hides the indicator on every way out, including when
        // generation throws.
        struct Restaurar {
            QWidget* salvar;
            QWidget* animacao;
            ~Restaurar() {
                animacao->hide();
                salvar->show();
                InteracaoAtual().MostrarDica("");  // the temporary ZIP's name is no news for the user
            }
        } restaurar{btnSalvar_, animacao_};
        // The file name prefix follows the type: "Gim" for GIM, "DA" for annual data.
        const std::string prefixo = tipo_ == TTipoDeclaracao::Gim ? "Gim" : "DA";
        saida = nucleo_.Dm.GerarArquivoColetoriaNaPasta(pasta, prefixo, ParaNucleo(VersaoDoPrograma()));
    }
    // The success box is reached only after the file was written, and it shows the name that was
    // returned.
    TCaixas::Programa().Simples(QStringLiteral("Arquivo de declarações gerado com sucesso!\n     Tipo: Entrega via XAR "
                                               "Virtual\n     Nome: '%1'")
                                    .arg(DoNucleo(saida)));
    AvisoEntrega();
}

}  // namespace zq::janela
