// The program's window driven as a user drives it: keys and clicks on its widgets, its message boxes and
// dialogs answered through their seams, on the offscreen platform.

#include <unistd.h>
#include <zlib.h>

#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>

#include "main-window/CaixasMensagem.h"
#include "main-window/CampoArquivo.h"
#include "main-window/CreditosRolantes.h"
#include "main-window/FormValidadorXraZQ.h"
#include "main-window/InstanciaUnica.h"
#include "main-window/Navegador.h"
#include "main-window/InteracaoJanela.h"
#include "main-window/RelatoriosJanela.h"
#include "main-window/TraducoesQt.h"
#include "platform/Relogio.h"
#include "selection/configuracao/ConfigValidadorXra.h"
#include "selection/Declaracoes.h"
#include "selection/Transmissao.h"
#include "support/PastaTeste.h"
#include "support/PlataformaTeste.h"

using namespace zq;
using namespace zq::janela;
using zq::teste::GravarArquivo;
using zq::teste::PastaTeste;
using zq::teste::PlataformaTeste;
namespace fs = std::filesystem;

namespace {

// Built at compile time from the project folder macro; it points at the example media
// AbrirExemplos opens, whose declarations are of regime Normal.
const QString kPastaMidias = QStringLiteral(ZQ_PASTA_PROJETO "/examples/midias");
// Text expected whenever the period box is emptied under regime Normal.
const QString kAvisoNormal =
    QStringLiteral("Para a geração de arquivos para o regime Normal, o maior período da entrega é 12/2015");

// A report that opens a modal preview the test closes at once.
class RelatoriosFalsos final : public TRelatorios {
public:
    // Each report hook records what the window asked for and then opens the same modal preview, so
    // the window sees a modal dialog open and close as it would with a real report.
    void Conferencia(TDmValidador&, QWidget* pai) override { Previa(pai); }
    void Recibos(TDmValidador& dm, const std::string& sfn, bool comprovantes, QWidget* pai) override {
        // The chosen count is read from the data module at call time, so it reflects the selection
        // the window had when the button was pressed.
        recibos.push_back({sfn, comprovantes, dm.QuantidadeEscolhidos()});
        Previa(pai);
    }
    void Recibo(TDmValidador& dm, const std::string&, QWidget* pai) override {
        // Records the receipts table's current position, which is how the row printed alone is
        // identified.
        reciboLinhas.push_back(dm.tblNoldeNet.Posicao());
        Previa(pai);
    }
    int previas = 0;
    std::vector<std::size_t> reciboLinhas;  // the row of each receipt printed alone
    struct Pedido {
        std::string sfn;
        bool comprovantes;
        int escolhidos;
    };
    std::vector<Pedido> recibos;

private:
    // The zero-delay timer fires only once exec() has entered the dialog's event loop, so the
    // dialog is rejected at once and exec() returns; previas counts how often this happened.
    void Previa(QWidget* pai) {
        ++previas;
        QDialog previa(pai);
        QTimer::singleShot(0, &previa, &QDialog::reject);
        previa.exec();
    }
};

// A transmission file: CRC-32 of the rest, identifier, "01mmyyyy" or "yyyyyyyy", records.
std::string Sfn(int identificador, const std::string& periodo, const std::vector<std::string>& inscricoes) {
    // Body layout: one identifier byte, the period text, then per inscription its text, a 4-byte
    // length in the machine's byte order and the data; "161234569" is followed by the length 21 of
    // "PK dados de 161234569".
    std::string corpo(1, static_cast<char>(identificador));
    corpo += periodo;
    for (const auto& inscricao : inscricoes) {
        const std::string dados = "PK dados de " + inscricao;
        const auto tamanho = static_cast<std::uint32_t>(dados.size());
        corpo += inscricao;
        corpo.append(reinterpret_cast<const char*>(&tamanho), 4);
        corpo += dados;
    }
    // zlib's crc32, started from 0, covers the whole body and is stored as the first four bytes in
    // the machine's byte order; any change to the body after this point would leave the checksum
    // stale.
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(corpo.data()), static_cast<uInt>(corpo.size())));
    return std::string(reinterpret_cast<const char*>(&crc), 4) + corpo;
}

// The program's folder (with or without its critique library), a registry of its own, today at 15/06/2017,
// the configuration, the data module and the window, with every box and dialog answered by the test.
class Ambiente {
public:
    // Members are built in declaration order: pasta_, then plataforma_ from the folder Criar
    // prepares and the program path, then the configuration and the data module on its work
    // folder; the window is created in the body, after all of them.
    explicit Ambiente(bool comBiblioteca = true)
        : plataforma_(Criar(pasta_, comBiblioteca), pasta_ / "programa" / "ValidadorXraZQ") {
        janela_ = std::make_unique<TFormValidadorXraZQ>(configuracao_, dm_, relatorios);
        // From here every message box goes through the program's box set to the responder below,
        // which records it, lets aoMostrar inspect the window at that moment, and answers with the
        // next queued response or, when the queue is empty, the box's own default.
        DefinirCaixas(&TCaixas::Programa());
        DefinirRespondedor([this](const TCaixaPedida& caixa) {
            caixas.push_back(caixa);
            if (aoMostrar) aoMostrar(caixa);
            if (respostas.empty()) return caixa.PadraoSim;
            const bool resposta = respostas.front();
            respostas.pop_front();
            return resposta;
        });
        // Every file or folder dialog returns escolha at once, and its request is kept so a test
        // can check where it would have opened.
        DefinirEscolha([this](const TDialogoPedido& dialogo) {
            ultimoDialogo = dialogo;
            return escolha;
        });
    }
    // The window is destroyed first, while the seams, the fixed date and the registry variable are
    // still in place, since its destruction writes the configuration; only then are the
    // process-wide hooks cleared so the next test starts clean.
    ~Ambiente() {
        janela_.reset();
        DefinirCaixas(nullptr);
        DefinirRespondedor({});
        DefinirEscolha({});
        FixarHoje(std::nullopt);
        unsetenv("ZQ_REGISTRO");
    }
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

    TFormValidadorXraZQ& Janela() { return *janela_; }
    TConfigValidadorXra& Configuracao() { return configuracao_; }
    // Lets a test end the window early and then read what its destruction wrote into the
    // configuration.
    void DestruirJanela() { janela_.reset(); }
    TDmValidador& Dm() { return dm_; }
    const fs::path& Pasta() const { return pasta_.Caminho(); }

    // Finds a widget by object name anywhere under the window; qFatal aborts the whole run, so a
    // renamed or missing widget fails loudly instead of yielding a null pointer.
    template <class T>
    T* Controle(const char* nome) {
        T* controle = janela_->findChild<T*>(QString::fromLatin1(nome));
        if (controle == nullptr) qFatal("controle %s ausente", nome);
        return controle;
    }

    // Shows the window and waits until it is the active window; false means it never became
    // active, and callers stop there through QVERIFY.
    bool Mostrar() {
        janela_->show();
        return QTest::qWaitForWindowActive(janela_.get());
    }

    // The media folder chosen in its dialog, then regime Normal clicked (the examples are of that regime).
    void AbrirExemplos() {
        Escolher(kPastaMidias, "edtPastaMidias");
        QTest::mouseClick(Controle<QRadioButton>("rbRegimeNormal"), Qt::LeftButton);
        // Boxes raised while opening are dropped, so a test counts only what its own steps show.
        caixas.clear();
    }
    void Escolher(const QString& caminho, const char* campo) {
        // The answer is set before clicking because the dialog seam returns it during the click
        // itself.
        escolha = caminho;
        QTest::mouseClick(Controle<TCampoArquivo>(campo)->Botao(), Qt::LeftButton);
    }
    void DigitarPeriodo(const QString& texto) {
        auto* periodo = Controle<QLineEdit>("edtPeriodo");
        periodo->setFocus();
        periodo->selectAll();  // the first digit replaces the whole text
        QTest::keyClicks(periodo, texto);
    }
    // Rows currently in the selection grid, the declarations that passed the filters.
    int LinhasSelecao() { return Controle<QTableView>("gradeSelecao")->model()->rowCount(); }
    // A ".sfn" of three GIMs of 12/2015 with their three valid receipts, opened on the "&Internet" tab.
    fs::path AbrirSfnComTresRecibos() {
        const fs::path sfn = Pasta() / "GIM201512.sfn";
        std::string registros;
        std::string recibos;
        int i = 0;
        // Each inscription gets a declaration file d0.txt, d1.txt or d2.txt of period 201512, a
        // record pointing at it and a receipt whose registro is its index.
        for (const char* inscricao : {"161111110", "162222220", "163333330"}) {
            const fs::path txt = Pasta() / ("d" + std::to_string(i) + ".txt");
            zq::teste::DeclaracaoTeste declaracao;
            declaracao.inscricao = inscricao;
            declaracao.periodo = "201512";
            GravarArquivo(txt, declaracao.Bytes());
            registros += std::string(i ? ", " : "") + R"({"ie": ")" + inscricao + R"(", "txt": ")" + txt.string() + R"("})";
            recibos += std::string(i ? ", " : "") + R"({"ie": ")" + inscricao + R"(", "registro": )" + std::to_string(i) + "}";
            ++i;
        }
        // The support writes the JSON description as a transmission file with identifier 15 and
        // period 01122015.
        zq::teste::EscreverTransmissao(R"({"sfn": ")" + sfn.string() + R"(", "id": 15, "periodo": "01122015", )" +
                                       R"("registros": [)" + registros + R"(], "recibos": [)" + recibos + "]}");
        // Making tab 2 current shows the tab's delivery notice, which is cleared so the caller
        // starts with no boxes.
        Controle<QTabWidget>("abas")->setCurrentIndex(2);
        caixas.clear();
        Escolher(QString::fromStdString(sfn.string()), "edtSfn");
        return sfn;
    }
    // Texts of the boxes in the order they were shown.
    QStringList Textos() const {
        QStringList textos;
        for (const auto& caixa : caixas) textos << caixa.Texto;
        return textos;
    }

    // Stands in for every report the window opens; tests read its counters and recorded requests.
    RelatoriosFalsos relatorios;
    std::vector<TCaixaPedida> caixas;
    // Queued answers, consumed front first, one per box shown.
    std::deque<bool> respostas;
    // Called as each box appears, before it is answered, to sample the window's state at that
    // moment.
    std::function<void(const TCaixaPedida&)> aoMostrar;
    QString escolha;
    TDialogoPedido ultimoDialogo;

private:
    // Static so it can run from the member initialiser before plataforma_ exists; it prepares the
    // folders, the library file only when asked, the private registry through ZQ_REGISTRO and
    // today's date, and returns the temporary folder for the platform.
    static fs::path Criar(const PastaTeste& pasta, bool comBiblioteca) {
        fs::create_directories(pasta / "programa");
        fs::create_directories(pasta / "tmp" / "Documentos");  // the test platform's Documents folder
        // Only the file's presence matters here; its content is a dummy text.
        if (comBiblioteca) GravarArquivo(pasta / "programa" / "libMorvanta.so", "biblioteca");
        setenv("ZQ_REGISTRO", (pasta / "registro.reg").c_str(), 1);
        // With today fixed at 15/06/2017 the first activation proposes 2017-05, and 2017-07 counts
        // as a future period.
        FixarHoje(std::chrono::year{2017} / 6 / 15);
        return pasta / "tmp";
    }

    PastaTeste pasta_;
    PlataformaTeste plataforma_;
    TConfigValidadorXra configuracao_;
    // Declared after configuracao_, so the work folder is read from a configuration already built.
    TDmValidador dm_{configuracao_.PastaTrabalho()};
    std::unique_ptr<TFormValidadorXraZQ> janela_;
};

// Counts digit characters, so a period box that reads back without any digit counts as empty
// whatever else it shows.
int Digitos(const QString& texto) {
    return static_cast<int>(std::count_if(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }));
}

// Counts the program's work folders by their "ValidadorXraZQ-" prefix; each match adds true as 1.
int PastasDeTrabalho(const fs::path& pasta) {
    int quantidade = 0;
    for (const auto& entrada : fs::directory_iterator(pasta)) {
        quantidade += entrada.is_directory() && entrada.path().filename().string().starts_with("ValidadorXraZQ-");
    }
    return quantidade;
}

}  // namespace

class JanelaTest : public QObject {
    Q_OBJECT

private slots:
    // With the date fixed at 15/06/2017 the previous month is proposed in yyyy-MM form, only
    // Normal is ticked, Retificadora stays available, and no box is shown.
    void primeiraAtivacaoPropoeMesAnteriorComFinalidadeNormal() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        QCOMPARE(ambiente.Janela().Periodo(), QStringLiteral("2017-05"));
        QCOMPARE(ambiente.Controle<QLineEdit>("edtPeriodo")->text(), QStringLiteral("2017-05"));
        QVERIFY(ambiente.Controle<QCheckBox>("chkNormal")->isChecked());
        QVERIFY(ambiente.Controle<QCheckBox>("chkRetificadora")->isEnabled());
        QVERIFY(!ambiente.Controle<QCheckBox>("chkRetificadora")->isChecked());
        QCOMPARE(ambiente.Controle<QTabWidget>("abas")->currentIndex(), 0);
        QVERIFY(ambiente.Janela().windowTitle().startsWith(QStringLiteral("Validador XAR-ZQ (Versão ")));
        QVERIFY(ambiente.caixas.empty());
    }

    // Without the library the window shows a single error box and emits Encerrar; QTRY_COMPARE
    // processes events until the signal arrives or its timeout expires.
    void semBibliotecaMostraOErroEEncerra() {
        Ambiente ambiente(false);
        QSignalSpy encerrar(&ambiente.Janela(), &TFormValidadorXraZQ::Encerrar);
        ambiente.Janela().show();
        QTRY_COMPARE(encerrar.count(), 1);
        QVERIFY(!ambiente.Janela().isVisible());
        QCOMPARE(ambiente.caixas.size(), std::size_t{1});
        QCOMPARE(ambiente.caixas[0].Tipo, TTipoCaixa::Erro);
        QCOMPARE(ambiente.caixas[0].Titulo, QStringLiteral("Validador XAR-ZQ - Erro"));
        QVERIFY(ambiente.caixas[0].Texto.startsWith(
            QStringLiteral("DLL de pós-validação Sintegra não localizada na pasta do 'Validador XRA-ZQ': "
                           "'libMorvanta.so'.")));
    }

    // Columns: the six digits typed, the grid rows expected afterwards, and the error text, empty
    // when none is expected.
    void periodoDigitado_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("erro");
        QTest::newRow("outro mês, sem declarações") << "201704" << 0 << "";
        // The example declarations are of 2017-05, so that month keeps its one row; a future or
        // impossible month is refused with an error and leaves the earlier filter's row in place.
        QTest::newRow("mês das declarações") << "201705" << 1 << "";
        QTest::newRow("mês futuro") << "201707" << 1 << "Período futuro (2017-07), posterior a 2017-06";
        QTest::newRow("mês inválido") << "201713" << 1 << "Período inválido (2017-13): ano e/ou mês incorreto(s)";
    }

    // The sixth digit validates and filters without leaving the box; a rejected period keeps the focus in it.
    void periodoDigitado() {
        QFETCH(QString, digitado);
        QFETCH(int, linhas);
        QFETCH(QString, erro);
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.AbrirExemplos();
        QCOMPARE(ambiente.LinhasSelecao(), 1);

        // The first five digits alone must neither validate nor filter.
        ambiente.DigitarPeriodo(digitado.left(5));
        QVERIFY(ambiente.caixas.empty());
        QCOMPARE(ambiente.LinhasSelecao(), 1);  // five digits: nothing yet
        // The last digit goes as a separate key press, which is what triggers validation.
        QTest::keyClick(ambiente.Controle<QLineEdit>("edtPeriodo"), digitado.back().toLatin1());

        QCOMPARE(ambiente.LinhasSelecao(), linhas);
        QVERIFY(ambiente.Controle<QLineEdit>("edtPeriodo")->hasFocus());
        if (erro.isEmpty()) {
            QVERIFY(ambiente.caixas.empty());
        } else {
            QCOMPARE(ambiente.caixas.size(), std::size_t{1});
            QCOMPARE(ambiente.caixas[0].Tipo, TTipoCaixa::Erro);
            QCOMPARE(ambiente.caixas[0].Texto, erro);
        }
    }

    // aoMostrar captures the row count when the notice appears, which proves the order: 0 rows
    // while the notice is shown, then the filter over all periods gives 1.
    void periodoVazioNoRegimeNormalAvisaEFiltraSemPeriodo() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.AbrirExemplos();
        ambiente.DigitarPeriodo(QStringLiteral("201704"));
        QCOMPARE(ambiente.LinhasSelecao(), 0);
        int linhasNoAviso = -1;
        ambiente.aoMostrar = [&](const TCaixaPedida&) { linhasNoAviso = ambiente.LinhasSelecao(); };

        auto* periodo = ambiente.Controle<QLineEdit>("edtPeriodo");
        periodo->selectAll();
        QTest::keyClick(periodo, Qt::Key_Delete);

        QCOMPARE(ambiente.Textos(), QStringList{kAvisoNormal});
        QCOMPARE(ambiente.caixas[0].Tipo, TTipoCaixa::Simples);
        QCOMPARE(ambiente.caixas[0].Titulo, QStringLiteral("Validador XAR-ZQ"));
        QCOMPARE(linhasNoAviso, 0);              // the message first,
        QCOMPARE(ambiente.LinhasSelecao(), 1);  // then the filter over every period
        QVERIFY(ambiente.Janela().Periodo().isEmpty() || ambiente.Janela().Periodo() == QStringLiteral("-"));
    }

    // Closing a real message box gives the window its activation back without restoring the stored period.
    void caixaRealFechadaMantemOPeriodoDigitado() {
        // The responder is removed so a real QMessageBox is shown; a repeating 20 ms timer accepts
        // whichever message box is modal and records its text.
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.AbrirExemplos();
        DefinirRespondedor({});
        QTimer fechar;
        QStringList vistas;
        QObject::connect(&fechar, &QTimer::timeout, [&] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                vistas << caixa->text();
                caixa->accept();
            }
        });
        fechar.start(20);
        auto* periodo = ambiente.Controle<QLineEdit>("edtPeriodo");
        periodo->setFocus();
        periodo->selectAll();
        QTest::keyClick(periodo, Qt::Key_Delete);
        // After the box closes nothing is active until the window is activated again, done here by
        // hand; that activation must not bring back 2017-05, unlike the one after closing a
        // preview.
        QTRY_VERIFY(QApplication::activeWindow() == nullptr);  // the box is gone, nothing active
        ambiente.Janela().activateWindow();  // as the desktop does then
        QTRY_VERIFY(ambiente.Janela().isActiveWindow());
        QCOMPARE(vistas, QStringList{kAvisoNormal});
        QCOMPARE(Digitos(ambiente.Janela().Periodo()), 0);
        QCOMPARE(ambiente.LinhasSelecao(), 1);
    }

    // Choosing the media folder leaves the default regime Simples Nacional, under which the Normal
    // examples are not selected, so Save and Report stay disabled and a click on Save does
    // nothing.
    void salvarSoComDeclaracoesSelecionadas() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        auto* salvar = ambiente.Controle<QPushButton>("btnSalvar");
        auto* relatorio = ambiente.Controle<QPushButton>("btnRelatorio");
        QVERIFY(!salvar->isEnabled());
        ambiente.Escolher(kPastaMidias, "edtPastaMidias");  // regime Simples Nacional: nothing selected
        QCOMPARE(ambiente.LinhasSelecao(), 0);
        QVERIFY(!salvar->isEnabled());
        QVERIFY(!relatorio->isEnabled());
        QTest::mouseClick(salvar, Qt::LeftButton);
        QVERIFY(ambiente.caixas.empty());

        // Switching to Normal selects the example and enables both buttons.
        QTest::mouseClick(ambiente.Controle<QRadioButton>("rbRegimeNormal"), Qt::LeftButton);
        QVERIFY(salvar->isEnabled());
        QVERIFY(relatorio->isEnabled());

        // The delete is confirmed; removing the only row disables both buttons again.
        ambiente.respostas = {true};
        QTest::mouseClick(ambiente.Controle<TNavegador>("navSelecao")->Excluir(), Qt::LeftButton);
        QCOMPARE(ambiente.LinhasSelecao(), 0);
        QVERIFY(!salvar->isEnabled());
        QVERIFY(!relatorio->isEnabled());
    }

    void navegadorMoveSemPerguntarEExcluiAposConfirmar() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.AbrirExemplos();
        // Ticking Retificadora adds the rectifying declaration, giving two rows with the cursor on
        // row 0.
        QTest::mouseClick(ambiente.Controle<QCheckBox>("chkRetificadora"), Qt::LeftButton);
        QCOMPARE(ambiente.LinhasSelecao(), 2);
        auto* navegador = ambiente.Controle<TNavegador>("navSelecao");
        auto* grade = ambiente.Controle<QTableView>("gradeSelecao");
        QCOMPARE(grade->currentIndex().row(), 0);

        // Moving to the next row asks nothing and the navigator label follows it.
        QTest::mouseClick(navegador->Proximo(), Qt::LeftButton);
        QCOMPARE(grade->currentIndex().row(), 1);
        QCOMPARE(navegador->Rotulo()->text(), QStringLiteral("Registro 2 de 2"));
        QVERIFY(ambiente.caixas.empty());

        // The first delete is answered No: the box defaults to No and both rows stay.
        ambiente.respostas = {false};
        QTest::mouseClick(navegador->Excluir(), Qt::LeftButton);
        QCOMPARE(ambiente.Textos(), QStringList{QStringLiteral("Confirma exclusão do registro?")});
        QCOMPARE(ambiente.caixas[0].Tipo, TTipoCaixa::Confirmacao);
        QVERIFY(!ambiente.caixas[0].PadraoSim);
        QCOMPARE(ambiente.LinhasSelecao(), 2);

        ambiente.respostas = {true};
        QTest::mouseClick(navegador->Excluir(), Qt::LeftButton);
        QCOMPARE(ambiente.LinhasSelecao(), 1);
        QCOMPARE(ambiente.Dm().tblSelecao.Linhas()[0].Finalidade, std::string("N"));  // the R row left
    }

    // Builds a state different from the first activation: Retificadora ticked and the period typed
    // away and back.
    void fecharPreviaRestauraPeriodoEFinalidadesDaPrimeiraAtivacao() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.AbrirExemplos();
        QTest::mouseClick(ambiente.Controle<QCheckBox>("chkRetificadora"), Qt::LeftButton);
        ambiente.DigitarPeriodo(QStringLiteral("201704"));
        QCOMPARE(ambiente.LinhasSelecao(), 0);
        ambiente.DigitarPeriodo(QStringLiteral("201705"));
        QCOMPARE(ambiente.LinhasSelecao(), 2);
        QVERIFY(ambiente.Janela().FinalidadeRetificadora());

        // The fake report opens and closes its modal preview; once the window is active again it
        // restores 2017-05 and the first activation's purposes, unticking Retificadora and
        // refiltering to one row.
        QTest::mouseClick(ambiente.Controle<QPushButton>("btnRelatorio"), Qt::LeftButton);

        QCOMPARE(ambiente.relatorios.previas, 1);
        QCOMPARE(ambiente.Janela().Periodo(), QStringLiteral("2017-05"));
        QVERIFY(!ambiente.Janela().FinalidadeRetificadora());
        QVERIFY(!ambiente.Controle<QCheckBox>("chkRetificadora")->isChecked());
        QCOMPARE(ambiente.LinhasSelecao(), 1);  // filtered again with the restored purposes
    }

    void gradeDaSelecaoAbreORelatorioSoQuandoHaSelecao() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.AbrirExemplos();
        auto* grade = ambiente.Controle<QTableView>("gradeSelecao");
        const QRect celula = grade->visualRect(grade->model()->index(0, 0));
        // A real double click starts with a single click, so both are sent; the row's double click
        // opens the report once.
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QCOMPARE(ambiente.relatorios.previas, 1);
    }

    // The real report of the current declaration in its print preview, closed by the user.
    void relatorioDeConferenciaNaPrevia() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.AbrirExemplos();
        int paginas = -1;
        // The zero-delay callback runs inside the preview's modal loop; QTRY_VERIFY keeps
        // processing events until pages are laid out, then the preview is closed; if no preview is
        // modal, paginas stays -1 and the last check fails.
        QTimer::singleShot(0, [&] {
            auto* previa = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (previa == nullptr) return;
            QTRY_VERIFY(previa->findChild<QPrintPreviewWidget*>()->pageCount() > 0);
            paginas = previa->findChild<QPrintPreviewWidget*>()->pageCount();
            previa->reject();
        });
        // The real report class is used directly here, not the fake held by Ambiente.
        TRelatoriosJanela().Conferencia(ambiente.Dm(), &ambiente.Janela());
        QVERIFY(ambiente.caixas.empty());
        QVERIFY(paginas > 0);
    }

    // Identifier 14 is refused; 12 and 16 are accepted.
    void sfnSemRecibos_data() {
        QTest::addColumn<int>("identificador");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("identificador 14") << 14 << false;
        QTest::newRow("identificador 12") << 12 << true;
        QTest::newRow("identificador 16") << 16 << true;
    }

    // The labels are filled first; an old identifier then gives its error and no panel.
    void sfnSemRecibos() {
        QFETCH(int, identificador);
        QFETCH(bool, aceito);
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        const fs::path sfn = ambiente.Pasta() / "GIM201705.sfn";
        GravarArquivo(sfn, Sfn(identificador, "01052017", {"161234569", "161234577"}));
        // A real click on tab 2's rectangle, so the tab change runs as for a user and shows its
        // delivery notice.
        QTest::mouseClick(ambiente.Controle<QTabWidget>("abas")->tabBar(), Qt::LeftButton, {},
                          ambiente.Controle<QTabWidget>("abas")->tabBar()->tabRect(2).center());
        QCOMPARE(ambiente.caixas.size(), std::size_t{1});  // the delivery notice of the tab
        QVERIFY(ambiente.caixas[0].Texto.startsWith(QStringLiteral("A Secretaria de Estado da Receita informa:")));
        ambiente.caixas.clear();
        QString declaracoesNoErro;
        // Reads the declarations label when the error box appears, proving the labels are filled
        // before the error.
        ambiente.aoMostrar = [&](const TCaixaPedida&) {
            declaracoesNoErro = ambiente.Controle<QLabel>("lblDeclaracoes")->text();
        };

        ambiente.Escolher(QString::fromStdString(sfn.string()), "edtSfn");

        // Two inscriptions in the file give Quantidade 2, and the period 01052017 shows as
        // 2017-05.
        const QString declaracoes = QStringLiteral("Declarações - [Tipo: GIM 2017-05]     [Quantidade: 2]");
        QCOMPARE(ambiente.Controle<QLabel>("lblDeclaracoes")->text(), declaracoes);
        QVERIFY(ambiente.Controle<QLabel>("lblArquivo")->text().startsWith(
            QStringLiteral("Arquivo - [Tamanho: %1 bytes]     [Data/Hora de geração: ").arg(fs::file_size(sfn))));
        // With no receipts the receipts panel stays hidden; an accepted identifier shows the
        // records panel and Transmitir, still disabled, with both inscriptions in the records
        // grid.
        QVERIFY(ambiente.Controle<QWidget>("painelRecibos")->isHidden());
        QCOMPARE(ambiente.Controle<QPushButton>("btnTransmitir")->isHidden(), !aceito);
        QCOMPARE(ambiente.Controle<QWidget>("painelRegistros")->isHidden(), !aceito);
        QVERIFY(!ambiente.Controle<QPushButton>("btnTransmitir")->isEnabled());
        if (aceito) {
            QVERIFY(ambiente.caixas.empty());
            QCOMPARE(ambiente.Controle<QTableView>("gradeRegistros")->model()->rowCount(), 2);
            return;
        }
        QCOMPARE(ambiente.caixas.size(), std::size_t{1});
        QCOMPARE(declaracoesNoErro, declaracoes);
        QCOMPARE(ambiente.caixas[0].Texto,
                 QStringLiteral("Arquivo NoldeNet com identificador inválido, gerado por uma versão desatualizada do "
                                "'Validador Nolde/XRA-ZQ'.\n     Nome do arquivo: 'GIM201705.sfn'\n     Identificador: "
                                "14\n\nA fim de poder efetuar o envio de declarações normais via internet, gere "
                                "novamente o arquivo de transmissão.\n\nAs declarações retificadoras só poderão ser "
                                "apresentadas na Repartição Fiscal."));
    }

    // Three receipts: the check-box column, "Todos" and the two print buttons follow the chosen count.
    void recibosEscolhidosETodos() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        const fs::path sfn = ambiente.AbrirSfnComTresRecibos();
        QVERIFY(ambiente.caixas.empty());

        auto* grade = ambiente.Controle<QTableView>("gradeRecibos");
        auto* todos = ambiente.Controle<QCheckBox>("chkTodos");
        auto* comprovantes = ambiente.Controle<QPushButton>("btnImprimirComprovantes");
        auto* conferencia = ambiente.Controle<QPushButton>("btnRelatorioConferencia");
        QVERIFY(!ambiente.Controle<QWidget>("painelRecibos")->isHidden());
        QVERIFY(comprovantes->hasFocus());
        QCOMPARE(grade->model()->rowCount(), 3);
        QVERIFY(todos->isChecked());
        QVERIFY(comprovantes->isEnabled() && conferencia->isEnabled());

        // Clicks the centre of the row's first cell, the check-box column.
        const auto clicarMarca = [&](int linha) {
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                              grade->visualRect(grade->model()->index(linha, 0)).center());
        };
        clicarMarca(1);
        QCOMPARE(ambiente.Dm().QuantidadeEscolhidos(), 2);
        QCOMPARE(grade->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int{Qt::Unchecked});
        QVERIFY(!todos->isChecked());
        QVERIFY(comprovantes->isEnabled());

        QTest::mouseClick(todos, Qt::LeftButton);  // all again
        QCOMPARE(ambiente.Dm().QuantidadeEscolhidos(), 3);
        // With none chosen both print buttons are disabled.
        QTest::mouseClick(todos, Qt::LeftButton);  // none
        QCOMPARE(ambiente.Dm().QuantidadeEscolhidos(), 0);
        QVERIFY(!comprovantes->isEnabled() && !conferencia->isEnabled());

        clicarMarca(2);
        // The path is typed wrapped in double quotes to check that the window strips them before
        // passing it to the report.
        ambiente.Controle<TCampoArquivo>("edtSfn")->Caixa()->setText(
            QStringLiteral("\"%1\"").arg(QString::fromStdString(sfn.string())));
        QTest::mouseClick(comprovantes, Qt::LeftButton);
        QTest::mouseClick(conferencia, Qt::LeftButton);
        // Two report requests: comprovantes true from btnImprimirComprovantes and false from
        // btnRelatorioConferencia, the first seeing only row 2 ticked.
        QCOMPARE(ambiente.relatorios.recibos.size(), std::size_t{2});
        QCOMPARE(ambiente.relatorios.recibos[0].sfn, sfn.string());  // the quotes around the path are dropped
        QVERIFY(ambiente.relatorios.recibos[0].comprovantes);
        QVERIFY(!ambiente.relatorios.recibos[1].comprovantes);
        QCOMPARE(ambiente.relatorios.recibos[0].escolhidos, 1);
    }

    void duploCliqueImprimeOReciboDaLinha_data() {
        QTest::addColumn<int>("coluna");
        // Column 0 is the check-box column and column 2 a text column.
        QTest::newRow("coluna Imprimir") << 0;
        QTest::newRow("coluna Razão Social") << 2;
    }

    // A double click prints that row's receipt alone, on the check-box column too, and leaves its tick as it was.
    void duploCliqueImprimeOReciboDaLinha() {
        QFETCH(int, coluna);
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.AbrirSfnComTresRecibos();
        auto* grade = ambiente.Controle<QTableView>("gradeRecibos");
        QCOMPARE(grade->model()->rowCount(), 3);
        const QPoint celula = grade->visualRect(grade->model()->index(1, coluna)).center();

        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula);  // a double click's first click
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula);

        // Only the single-receipt hook ran, on row 1, and all three receipts are still chosen.
        QCOMPARE(ambiente.relatorios.reciboLinhas, std::vector<std::size_t>{1});
        QVERIFY(ambiente.relatorios.recibos.empty());
        QCOMPARE(ambiente.Dm().QuantidadeEscolhidos(), 3);
        QVERIFY(ambiente.caixas.empty());
    }

    void zipDeRecibosListaSeusPdfs() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        const fs::path zip = ambiente.Pasta() / "recibos.zip";
        zq::teste::GravarZipComNomes(zip, {{"b.pdf", "%PDF b"}, {"A.PDF", "%PDF a"}, {"leia.txt", "x"}}, "");
        auto* imprimir = ambiente.Controle<QPushButton>("btnImprimirRecibo");
        QVERIFY(!imprimir->isEnabled());
        ambiente.Escolher(QString::fromStdString(zip.string()), "edtZipRecibos");
        auto* lista = ambiente.Controle<QListWidget>("lstPdfs");
        // Only the two PDF names are listed, in the order A.PDF, b.pdf, leaving the text file out;
        // the print button is enabled once the list has entries.
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->item(0)->text(), QStringLiteral("A.PDF"));
        QCOMPARE(lista->item(1)->text(), QStringLiteral("b.pdf"));
        QVERIFY(imprimir->isEnabled());
        QCOMPARE(ambiente.Controle<TCampoArquivo>("edtZipRecibos")->Texto(), QString::fromStdString(zip.string()));
    }

    void validadorInexistenteNaoExecuta() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        // With no validator configured the field shows its placeholder, and clicking
        // btnExecutaValidador reports the program as missing.
        QCOMPARE(ambiente.Controle<TCampoArquivo>("edtValidador")->Texto(), QStringLiteral("< não informado >"));
        QTest::mouseClick(ambiente.Controle<QPushButton>("btnExecutaValidador"), Qt::LeftButton);
        QCOMPARE(ambiente.Textos(), QStringList{QStringLiteral("Programa Validador Sintegra não localizado!")});
        // A flow's error: the error icon under the application's title alone.
        QCOMPARE(ambiente.caixas[0].Tipo, TTipoCaixa::Erro);
        QCOMPARE(ambiente.caixas[0].Titulo, QStringLiteral("Validador XAR-ZQ"));
        // The error leaves the window on its first tab.
        QCOMPARE(ambiente.Controle<QTabWidget>("abas")->currentIndex(), 0);
    }

    void creditosRolamSoComASobreVisivel() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        auto* creditos = ambiente.Controle<TCreditosRolantes>("pnlCreditos");
        QVERIFY(!creditos->Rolando());
        // The credits panel rolls only while tab 4 is current; QTRY waits, processing events, for
        // the offset to move.
        ambiente.Controle<QTabWidget>("abas")->setCurrentIndex(4);
        QVERIFY(creditos->Rolando());
        const int inicio = creditos->Deslocamento();
        QTRY_VERIFY(creditos->Deslocamento() != inicio);
        ambiente.Controle<QTabWidget>("abas")->setCurrentIndex(0);
        QVERIFY(!creditos->Rolando());
    }

    // What the boxes hold goes back into the configuration when the window ends; an empty box keeps the old value.
    void janelaDestruidaGuardaAsPastasNaConfiguracao() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        // The previous receipts ZIP name is kept to show that an empty box does not overwrite it.
        const std::string zipAnterior = ambiente.Configuracao().NomeArqRecibosColetoria;
        ambiente.Escolher(kPastaMidias, "edtPastaMidias");
        const fs::path destino = ambiente.Pasta() / "coletoria";
        ambiente.Escolher(QString::fromStdString(destino.string()), "edtPastaDeclaracoes");
        ambiente.Controle<TCampoArquivo>("edtSfn")->Caixa()->setText(QStringLiteral("/dados/GIM.sfn"));
        // Destroying the window writes the boxes back: folders gain a trailing slash and the typed
        // .sfn path is stored as typed.
        ambiente.DestruirJanela();
        QCOMPARE(ambiente.Configuracao().PastaSintegra, kPastaMidias.toStdString() + "/");
        QCOMPARE(ambiente.Configuracao().PastaColetoria, destino.string() + "/");
        QCOMPARE(ambiente.Configuracao().NomeArqInternet, std::string("/dados/GIM.sfn"));
        QCOMPARE(ambiente.Configuracao().NomeArqRecibosColetoria, zipAnterior);
    }

    void salvar_data() {
        // Rows: whether the missing destination folder is created when asked.
        QTest::addColumn<bool>("criarPasta");
        QTest::newRow("cria a pasta") << true;
        QTest::newRow("não cria a pasta") << false;
    }

    void salvar() {
        QFETCH(bool, criarPasta);
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.AbrirExemplos();
        const fs::path destino = ambiente.Pasta() / "coletoria";
        ambiente.Escolher(QString::fromStdString(destino.string()), "edtPastaDeclaracoes");
        // Two queued answers: Yes to generating the file, then criarPasta to creating the folder.
        ambiente.respostas = {true, criarPasta};
        QStatusBar* barra = ambiente.Janela().statusBar();
        // interacao is built on the window's status bar for the span of the click; dicas records
        // every status message shown.
        TInteracaoJanela interacao(barra);
        QStringList dicas;
        QObject::connect(barra, &QStatusBar::messageChanged, [&](const QString& dica) { dicas << dica; });

        QTest::mouseClick(ambiente.Controle<QPushButton>("btnSalvar"), Qt::LeftButton);

        const QStringList textos = ambiente.Textos();
        QCOMPARE(textos.value(0), QStringLiteral("Confirma a geração do arquivo de transmissão para a declaração relacionada?"));
        QVERIFY(ambiente.caixas[0].PadraoSim);
        QCOMPARE(textos.value(1), QStringLiteral("A pasta do arquivo de declarações não existe. Deseja criá-la?"));
        QVERIFY(!ambiente.Controle<QPushButton>("btnSalvar")->isHidden());
        // Declining the folder stops there: two boxes, and the folder is never made.
        if (!criarPasta) {
            QCOMPARE(textos.size(), 2);
            QVERIFY(!fs::exists(destino));
            return;
        }
        // Creating it gives four boxes (confirmation, folder question, success and delivery
        // notice) and exactly one .atfgim file in the new folder.
        QCOMPARE(textos.size(), 4);
        QVERIFY(textos[2].startsWith(QStringLiteral("Arquivo de declarações gerado com sucesso!\n     Tipo: Entrega via "
                                                    "XAR Virtual\n     Nome: '")));
        QVERIFY(textos[3].startsWith(QStringLiteral("A Secretaria de Estado da Receita informa:")));
        int arquivos = 0;
        for (const auto& entrada : fs::directory_iterator(destino)) arquivos += entrada.path().extension() == ".atfgim";
        QCOMPARE(arquivos, 1);
        // The temporary ZIP's name was shown while it was made, and is gone once the file is written.
        QVERIFY(dicas.filter(QStringLiteral("ZipGimAtf")).size() > 0);
        QCOMPARE(barra->currentMessage(), QString());
    }

    // Without an INI both folders are the user's Documents folder, where "Salvar" writes at once.
    void primeiraExecucaoUsaAPastaDocumentos() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        // The test platform's Documents folder, with the trailing slash the fields show.
        const QString documentos = QString::fromStdString((ambiente.Pasta() / "tmp" / "Documentos").string() + "/");
        QCOMPARE(ambiente.Controle<TCampoArquivo>("edtPastaMidias")->Texto(), documentos);
        QCOMPARE(ambiente.Controle<TCampoArquivo>("edtPastaDeclaracoes")->Texto(), documentos);
        ambiente.Escolher(QString(), "edtPastaDeclaracoes");  // the dialog, cancelled
        // The recorded request proves the folder dialog would start in Documents.
        QCOMPARE(ambiente.ultimoDialogo.Inicio, documentos);
        // btnAbrir on Documents finds no media and says so in one box.
        QTest::mouseClick(ambiente.Controle<QPushButton>("btnAbrir"), Qt::LeftButton);
        // A real folder, only without media yet.
        QCOMPARE(ambiente.Textos(),
                 QStringList{QStringLiteral("Nenhum arquivo de mídia Sintegra localizado na pasta '%1'.").arg(documentos)});
        ambiente.caixas.clear();

        ambiente.AbrirExemplos();
        ambiente.respostas = {true};
        // Saving into Documents raises three boxes, and the success text names a Gim_Coletoria_
        // file in that folder.
        QTest::mouseClick(ambiente.Controle<QPushButton>("btnSalvar"), Qt::LeftButton);
        QCOMPARE(ambiente.caixas.size(), std::size_t{3});  // confirmation, success, delivery notice: no folder to create
        QVERIFY(ambiente.caixas[1].Texto.contains(documentos + QStringLiteral("Gim_Coletoria_")));
        int arquivos = 0;
        for (const auto& entrada : fs::directory_iterator(ambiente.Pasta() / "tmp" / "Documentos")) {
            arquivos += entrada.path().extension() == ".atfgim";
        }
        QCOMPARE(arquivos, 1);
    }

    // The window can be resized and maximised; at its first size the grid shows the company name whole, and a
    // wider window gives the grid the room.
    void janelaRedimensionavelMostraARazaoSocialInteira() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.Controle<QTabWidget>("abas")->setCurrentIndex(1);
        ambiente.AbrirExemplos();
        TFormValidadorXraZQ& janela = ambiente.Janela();
        QVERIFY(janela.minimumWidth() < janela.maximumWidth());
        QVERIFY(janela.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        auto* grade = ambiente.Controle<QTableView>("gradeSelecao");
        const int coluna = 4;
        QCOMPARE(grade->model()->headerData(coluna, Qt::Horizontal).toString(), QStringLiteral("Razão Social"));
        const QString razaoSocial = grade->model()->index(0, coluna).data().toString();
        QCOMPARE(razaoSocial, QStringLiteral("DISTRIBUIDORA DE ALIMENTOS EXEMPLO"));
        // The text's pixel width plus 6 for the cell margins is the least the column must show.
        const int larguraTexto = grade->fontMetrics().horizontalAdvance(razaoSocial) + 6;  // with the cell's margins
        // The column must be wide enough and its right edge must lie inside the viewport, so no
        // part is clipped or scrolled away.
        const auto inteira = [&] {
            return grade->columnWidth(coluna) >= larguraTexto &&
                   grade->columnViewportPosition(coluna) + grade->columnWidth(coluna) <= grade->viewport()->width();
        };
        // QTRY because column widths settle only as pending layout events are processed.
        QTRY_VERIFY(inteira());

        const int larguraGrade = grade->width();
        // Widening by 300 and heightening by 100 must pass all 300 pixels to the grid, and the
        // name must still show whole.
        janela.resize(janela.width() + 300, janela.height() + 100);
        QTRY_COMPARE(grade->width(), larguraGrade + 300);
        QVERIFY(inteira());
    }

    // Qt's own dialogs read in Portuguese with the catalogue the build puts beside the program.
    void textosDoQtEmPortugues() {
        // ZQ_BIN_DIR names the build output, whose translations folder holds the Qt catalogues.
        const QString pasta = QString::fromLocal8Bit(std::getenv("ZQ_BIN_DIR")) + QStringLiteral("/translations");
        // The default locale is saved first because installing the translations sets it to pt_BR,
        // as localInstalado shows.
        const QLocale localAnterior;
        QTranslator* tradutor = InstalarTraducoesQt(*QCoreApplication::instance(), {pasta});
        QVERIFY(tradutor != nullptr);
        QFileDialog dialogo(nullptr, QStringLiteral("Pasta"));
        // Qt's own non-native dialog, so its widgets come from Qt and carry its translated texts.
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        QStringList botoes;
        for (const auto* botao : dialogo.findChildren<QPushButton*>()) botoes << botao->text();
        QStringList rotulos;
        for (const auto* rotulo : dialogo.findChildren<QLabel*>()) rotulos << rotulo->text();
        QPrinter impressora;
        QPrintPreviewDialog previa(&impressora);
        const QString tituloPrevia = previa.windowTitle();
        const QLocale localInstalado;
        // Everything is measured before cleanup and checked after it, so a failing check, which
        // returns from the slot, cannot leave the translator or the locale installed for later
        // tests.
        QCoreApplication::removeTranslator(tradutor);
        delete tradutor;
        QLocale::setDefault(localAnterior);

        QCOMPARE(localInstalado.name(), QStringLiteral("pt_BR"));
        QVERIFY2(botoes.contains(QStringLiteral("Cancelar")), qPrintable(botoes.join('|')));
        QVERIFY2(!rotulos.contains(QStringLiteral("Look in:")), qPrintable(rotulos.join('|')));
        QVERIFY2(!rotulos.contains(QStringLiteral("File name:")), qPrintable(rotulos.join('|')));
        QVERIFY2(tituloPrevia != QStringLiteral("Print Preview") && !tituloPrevia.isEmpty(), qPrintable(tituloPrevia));
        // A folder without catalogues yields nullptr.
        QVERIFY(InstalarTraducoesQt(*QCoreApplication::instance(), {QStringLiteral("/pasta/que/nao/existe")}) == nullptr);
    }

    // Return in a line edit moves focus on to chkNormal; a check box is a button, so Return there
    // keeps the focus.
    void enterPassaAoProximoControleMenosEmBotoes() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.Controle<QTabWidget>("abas")->setCurrentIndex(1);
        auto* periodo = ambiente.Controle<QLineEdit>("edtPeriodo");
        periodo->setFocus();
        QTest::keyClick(periodo, Qt::Key_Return);
        QVERIFY(!periodo->hasFocus());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ambiente.Controle<QCheckBox>("chkNormal")));

        auto* normal = ambiente.Controle<QCheckBox>("chkNormal");
        QTest::keyClick(normal, Qt::Key_Return);
        QVERIFY(normal->hasFocus());
    }

    void naoSelecionadasMostraOsMotivos() {
        Ambiente ambiente;
        QVERIFY(ambiente.Mostrar());
        ambiente.AbrirExemplos();  // the rectifying one is left out
        bool mostrada = false;
        // The callback runs inside the modal dialog's loop; a failed QVERIFY there returns only
        // from the lambda, so mostrada is checked afterwards to catch a dialog that never
        // appeared.
        QTimer::singleShot(0, [&] {
            auto* janela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(janela != nullptr);
            QCOMPARE(janela->windowTitle(), QStringLiteral("Motivos para não seleção das declarações"));
            auto* grade = janela->findChild<QTableView*>();
            QCOMPARE(grade->model()->rowCount(), 1);
            QVERIFY(!janela->findChild<QPlainTextEdit*>(QStringLiteral("memMotivo"))->toPlainText().isEmpty());
            mostrada = true;
            janela->accept();
        });
        QTest::mouseClick(ambiente.Controle<QPushButton>("btnNaoSelecionadas"), Qt::LeftButton);
        QVERIFY(mostrada);
    }

    void caixaDePerguntaTemBotoesEPadraoDoPrograma_data() {
        // Rows: the default answer of the question box.
        QTest::addColumn<bool>("padraoSim");
        QTest::newRow("padrão Não") << false;
        QTest::newRow("padrão Sim") << true;
    }

    // The real box: caption, buttons and default; Enter answers the default.
    void caixaDePerguntaTemBotoesEPadraoDoPrograma() {
        QFETCH(bool, padraoSim);
        QWidget fundo;
        fundo.show();
        QVERIFY(QTest::qWaitForWindowActive(&fundo));
        QStringList botoes;
        QString titulo;
        // Runs inside the box's modal loop: reads the caption and buttons, then presses Return,
        // which answers with the default.
        QTimer::singleShot(0, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(caixa != nullptr);
            titulo = caixa->windowTitle();
            for (auto* botao : caixa->buttons()) botoes << botao->text();
            QTest::keyClick(caixa, Qt::Key_Return);
        });
        const bool resposta = TCaixas::Programa().Pergunta(QStringLiteral("Pergunta?"), padraoSim);
        QCOMPARE(resposta, padraoSim);
        QCOMPARE(titulo, QStringLiteral("Validador XAR-ZQ - Confirmação"));
        // Sorted so the comparison does not depend on the order the box lays out its buttons.
        botoes.sort();
        QCOMPARE(botoes, (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim")}));
    }

    void segundaInstanciaChamaAPrimeira() {
        PastaTeste pasta;
        const QString trava = QString::fromStdString(pasta.Caminho().string());
        // Both instances share the key and the lock folder; the second sees it is not first and
        // the first receives exactly one MostrarPedido.
        TInstanciaUnica primeira(QStringLiteral("ZqTesteInstancia"), trava);
        QVERIFY(primeira.Primeira());
        QSignalSpy mostrar(&primeira, &TInstanciaUnica::MostrarPedido);
        TInstanciaUnica segunda(QStringLiteral("ZqTesteInstancia"), trava);
        QVERIFY(!segunda.Primeira());
        QTRY_COMPARE(mostrar.count(), 1);
    }

    // The real program started twice: the second ends at once and makes no work folder of its own.
    void segundoProgramaTerminaSemPastaDeTrabalho() {
        PastaTeste pasta;
        const fs::path bin = std::getenv("ZQ_BIN_DIR");
        // The built program and its library are copied into a private folder, with private TMPDIR,
        // XDG_RUNTIME_DIR and registry, so neither run touches the user's.
        const fs::path programa = pasta / "programa";
        fs::create_directories(programa);
        fs::copy_file(bin / "ValidadorXraZQ", programa / "ValidadorXraZQ");
        fs::copy_file(bin / "libMorvanta.so", programa / "libMorvanta.so");
        fs::create_directories(pasta / "tmp");
        fs::create_directories(pasta / "run");
        // The runtime folder is made owner-only, the permission expected of XDG_RUNTIME_DIR.
        fs::permissions(pasta / "run", fs::perms::owner_all, fs::perm_options::replace);

        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TMPDIR"), QString::fromStdString((pasta / "tmp").string()));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((pasta / "run").string()));
        ambiente.insert(QStringLiteral("ZQ_REGISTRO"), QString::fromStdString((pasta / "registro.reg").string()));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString executavel = QString::fromStdString((programa / "ValidadorXraZQ").string());

        QProcess primeira;
        primeira.setProcessEnvironment(ambiente);
        primeira.start(executavel, {});
        QVERIFY(primeira.waitForStarted());
        // The second start waits until the first has its work folder and its lock file, up to 20 s
        // each, so the second cannot start before the first holds the lock.
        QTRY_COMPARE_WITH_TIMEOUT(PastasDeTrabalho(pasta / "tmp"), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(pasta / "run" / QStringLiteral("%1.lock").arg(NomeInstancia("ValidadorXraZQ")).toStdString()), 20000);

        QProcess segunda;
        segunda.setProcessEnvironment(ambiente);
        segunda.start(executavel, {});
        // The second run must end by itself with exit code 0, make no work folder and leave the
        // first running.
        QVERIFY(segunda.waitForFinished(20000));
        QCOMPARE(segunda.exitStatus(), QProcess::NormalExit);
        QCOMPARE(segunda.exitCode(), 0);
        QCOMPARE(PastasDeTrabalho(pasta / "tmp"), 1);
        QCOMPARE(primeira.state(), QProcess::Running);

        // terminate() asks the first run to end; its work folder must be gone afterwards.
        primeira.terminate();
        QVERIFY(primeira.waitForFinished(20000));
        QCOMPARE(PastasDeTrabalho(pasta / "tmp"), 0);
    }
};

// QTEST_MAIN builds the application object and runs every private slot; the .moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(JanelaTest)
#include "JanelaTest.moc"
