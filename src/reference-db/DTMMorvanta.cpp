/*
 * Gives read-only SQLite access to the reference database. The file comes either from a package
 * this object unpacks itself or from a file another owner already unpacked. The calls go in order:
 * Conectar opens the file, AbrirTabelas opens one query per entry of kConjuntos plus two prepared
 * lookups, the Localizar and Selecionar methods read, and FecharTabelas or destruction releases
 * everything. Library failures are rethrown with texts naming the table. Any call made without a
 * connection raises ErroNaConexao with kFalhaConexao.
 */
#include "reference-db/DTMMorvanta.h"

#include "platform/Plataforma.h"
#include "record-model/comum/Formatador.h"
#include "reference-db/ErrosBanco.h"
#include "reference-db/PacoteMorvanta.h"
#include "reference-db/ValoresBanco.h"

namespace zq {
namespace {

// Returned by Conectar both after a new connection and when one already exists.
constexpr const char* kConexaoJet = "JET";

// Used for every missing or failed connection; the library's cause is not kept.
constexpr const char* kFalhaConexao =
    "Não foi possível realizar a conexão com a Base de Dados. Provavelmente a instalação da MorVanta não ocorreu "
    "com sucesso. Por favor, instale-a novamente.";

// A table opened by AbrirTabelas, with the texts put before the cause when opening or finalizing
// it fails.
struct DefinicaoConjunto {
    const char* tabela;
    const char* erroAbrir;
    const char* erroFechar;
};

// In the order they are opened and closed.
constexpr DefinicaoConjunto kConjuntos[] = {
    {"municipio", "Erro ao tentar abrir a tabela dos municípios. Mensagem: ",
     "Erro ao tentar fechar a tabela dos municípios. Mensagem: "},
    {"IDContribuinte", "Erro ao tentar abrir a tabela dos contribuintes. Mensagem: ",
     "Erro ao tentar fechar a tabela dos contribuintes. Mensagem: "},
    {"datahoraatualizacao", "Erro ao tentar abrir a tabela de atualização. Mensagem: ",
     "Erro ao tentar fechar a tabela de atualização. Mensagem: "},
    {"ContribCriticaICMSReg50Especial",
     "Erro ao tentar abrir a tabela de contribuinte crítica especial registro 50. Mensagem: ",
     "Erro ao tentar fechar a tabela de contribuinte crítica especial registro 50. Mensagem: "},
    {"contribuinteSPED", "Erro ao tentar abrir a tabela de contribuintes do SPED. Mensagem: ",
     "Erro ao tentar fechar a tabela de contribuintes do SPED. Mensagem: "},
    {"validadedadosEFD", "Erro ao tentar abrir a tabela validadedadosEFD do SPED. Mensagem: ",
     "Erro ao tentar fechar a tabela validadedadosEFD. Mensagem: "},
    {"contribuinteEntregaNormal", "Erro ao tentar abrir a tabela contribuinteEntregaNormal. Mensagem: ",
     "Erro ao tentar fechar a tabela contribuinteEntregaNormal. Mensagem: "},
};

// Positions in kConjuntos whose open texts the two prepared lookups reuse; they must follow any
// change in the table order.
constexpr std::size_t kMunicipio = 0;
constexpr std::size_t kEntregaNormal = 6;

// Keeps only the file name without its last extension and drops the folders: "C:/bin/prog.exe"
// gives "prog".
std::string NomeSemExtensao(const std::string& nome) { return std::filesystem::path(nome).stem().string(); }

// A NULL column raises Excecao naming the column, and each caller wraps that into ErroExeSql with
// its own table.
std::string TextoObrigatorio(const ConsultaSqlite& consulta, int coluna) {
    auto texto = consulta.Texto(coluna);
    if (!texto) throw Excecao(Formatar("a coluna %s está vazia", {consulta.NomeColuna(coluna)}));
    return *texto;
}

}  // namespace

// definicao refers to an entry of the static kConjuntos, so it outlives every instance.
struct TDTMMorvanta::ConjuntoDados {
    const DefinicaoConjunto& definicao;
    std::unique_ptr<ConsultaSqlite> consulta;
};

// arquivoBanco_ is read from arqBanco_, which relies on arqBanco_ being declared before it and so
// built first. std::in_place builds the TArqBanco inside the optional.
TDTMMorvanta::TDTMMorvanta(const std::filesystem::path& pacote, const std::filesystem::path& pastaTemporaria,
                           const std::string& nomeHost)
    : pacote_(pacote),
      arqBanco_(std::in_place, pacote, pastaTemporaria, NomeSemExtensao(nomeHost), kNomeBaseBanco, kSenhaZip),
      arquivoBanco_(arqBanco_->ArquivoBanco()) {}

// arqBanco_ stays empty; the file is taken as given.
TDTMMorvanta::TDTMMorvanta(const std::filesystem::path& pacote, std::filesystem::path arquivoBanco)
    : pacote_(pacote), arquivoBanco_(std::move(arquivoBanco)) {}

// Defined here, where ConjuntoDados is complete, because destroying the vector needs it. Members
// are destroyed in reverse order: the queries before the connection, and the connection before
// arqBanco_.
TDTMMorvanta::~TDTMMorvanta() = default;

std::string TDTMMorvanta::Conectar(bool verificarPacote) {
    if (Conectado()) return kConexaoJet;
    std::error_code erro;
    // The package is checked only when asked. The error_code overload makes a file system failure
    // read as a missing package instead of throwing.
    if (verificarPacote && !std::filesystem::is_regular_file(pacote_, erro)) {
        throw ErroArqBanco(Formatar("REJEIÇÃO: O arquivo '%s' não foi localizado. Provavelmente a Morvanta não foi "
                                    "instalada com sucesso. Por favor, instale a Morvanta novamente.",
                                    {CaminhoCp1252(pacote_)}));
    }
    try {
        // Any Excecao from opening is replaced by kFalhaConexao, so callers see one type for every
        // opening failure.
        conexao_ = std::make_unique<ConexaoSqlite>(arquivoBanco_, ConexaoSqlite::Modo::Leitura);
    } catch (const Excecao&) {
        throw ErroNaConexao(kFalhaConexao);
    }
    return kConexaoJet;
}

ConexaoSqlite& TDTMMorvanta::Conexao() {
    if (!conexao_) throw ErroNaConexao(kFalhaConexao);
    return *conexao_;
}

void TDTMMorvanta::AbrirTabelas() {
    ConexaoSqlite& conexao = Conexao();
    // Cleared first, so a second call replaces the earlier queries instead of adding to them.
    conjuntos_.clear();
    for (const DefinicaoConjunto& definicao : kConjuntos) {
        try {
            auto consulta = std::make_unique<ConsultaSqlite>(conexao, std::string("select * from ") + definicao.tabela);
            // The first row is read now, so a table that cannot be read fails here with its own
            // text. An empty table is no error, because the result is ignored.
            consulta->Proxima();
            conjuntos_.push_back({definicao, std::move(consulta)});
        } catch (const Excecao& falha) {
            throw Excecao(definicao.erroAbrir + std::string(falha.what()));
        }
    }
    try {
        // Prepared once and reused by LocalizarMunicipio, which binds a new code each time.
        consultaMunicipio_ = std::make_unique<ConsultaSqlite>(conexao, "select 1 from municipio where codigo = ?");
    } catch (const Excecao& falha) {
        throw Excecao(kConjuntos[kMunicipio].erroAbrir + std::string(falha.what()));
    }
    try {
        consultaEntregaNormal_ = std::make_unique<ConsultaSqlite>(
            conexao,
            "select nrInscrEstadual, norazaosocial, dtIniPermissao, dtFinalPermissao from contribuinteEntregaNormal "
            "where nrInscrEstadual = ?");
    } catch (const Excecao& falha) {
        throw Excecao(kConjuntos[kEntregaNormal].erroAbrir + std::string(falha.what()));
    }
}

void TDTMMorvanta::FecharTabelas() {
    // Without a connection nothing was opened, so there is nothing to close.
    if (!Conectado()) return;
    consultaMunicipio_.reset();
    consultaEntregaNormal_.reset();
    // The queries are taken out and the member is cleared first, so conjuntos_ is empty even when
    // a finalize throws midway.
    std::vector<ConjuntoDados> conjuntos = std::move(conjuntos_);
    conjuntos_.clear();
    for (ConjuntoDados& conjunto : conjuntos) {
        try {
            // Finalized in open order; the first failure stops the loop with that table's close
            // text.
            conjunto.consulta->Finalizar();
        } catch (const Excecao& falha) {
            throw Excecao(conjunto.definicao.erroFechar + std::string(falha.what()));
        }
    }
    // Reached only after every query was finalized.
    conexao_.reset();
}

bool TDTMMorvanta::LocalizarMunicipio(long long codigo) {
    if (!consultaMunicipio_) throw ErroNaConexao(kFalhaConexao);
    try {
        // Parameter 1 is the single ? of the query, and the result is whether any row has that
        // code.
        consultaMunicipio_->Vincular(1, codigo);
        return consultaMunicipio_->Proxima();
    } catch (const Excecao& falha) {
        throw ErroExeSql(Formatar("Erro selecionando em municipio. Erro: %s.", {falha.what()}));
    }
}

std::optional<TContribEntregaNormal> TDTMMorvanta::LocalizarContribEntregaNormal(const std::string& inscricao) {
    if (!consultaEntregaNormal_) throw ErroNaConexao(kFalhaConexao);
    try {
        ConsultaSqlite& consulta = *consultaEntregaNormal_;
        consulta.Vincular(1, inscricao);
        // No row gives nullopt, not an error.
        if (!consulta.Proxima()) return std::nullopt;
        // Only the name may be NULL, in which case it becomes empty; the registration and both
        // dates are required.
        return TContribEntregaNormal{TextoObrigatorio(consulta, 0), consulta.Texto(1).value_or(""),
                                     DataDoBanco(TextoObrigatorio(consulta, 2)),
                                     DataDoBanco(TextoObrigatorio(consulta, 3))};
    } catch (const Excecao& falha) {
        throw ErroExeSql(Formatar("Erro selecionando em contribuinteEntregaNormal. Erro: %s.", {falha.what()}));
    }
}

std::vector<TContribValidRegraEspecial> TDTMMorvanta::SelecionarRegraEspecial() {
    try {
        // A new query on each call, so every call reads the table again; an empty table gives an
        // empty list.
        ConsultaSqlite consulta(Conexao(), "select nrInscrEstadual, percentual from ContribCriticaICMSReg50Especial");
        std::vector<TContribValidRegraEspecial> lista;
        while (consulta.Proxima()) {
            lista.push_back({TextoObrigatorio(consulta, 0), DecimalDoBanco(TextoObrigatorio(consulta, 1))});
        }
        return lista;
    } catch (const ErroNaConexao&) {
        throw;
    } catch (const Excecao& falha) {
        throw ErroExeSql(Formatar("Erro selecionando em ContribCriticaICMSReg50Especial. Erro: %s.", {falha.what()}));
    }
}

TValidadeDadosEfd TDTMMorvanta::SelecionarValidadeEfd() {
    try {
        ConsultaSqlite consulta(Conexao(),
                                "select dtinicio, dtfinal, dhinicial from validadedadosEFD where dhfinal IS NULL "
                                "order by sqValidadeDadosEFD");
        // Several open rows may exist; ordering by sqValidadeDadosEFD makes the lowest one the
        // result.
        if (!consulta.Proxima()) throw Excecao("nenhuma validade em aberto (dhfinal vazio)");
        return TValidadeDadosEfd{DataDoBanco(TextoObrigatorio(consulta, 0)), DataDoBanco(TextoObrigatorio(consulta, 1)),
                                 DataDoBanco(TextoObrigatorio(consulta, 2))};
    } catch (const ErroNaConexao&) {
        throw;
    } catch (const Excecao& falha) {
        throw ErroExeSql(Formatar("Erro selecionando em validadedadosEFD. Erro: %s.", {falha.what()}));
    }
}

}  // namespace zq
