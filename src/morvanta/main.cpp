// morvanta: the state's critique of many declarations at once, from the command line.
//   exit 0 no declaration with rejections, 1 some with rejections, 2 usage error, 3 some input not critiqued.

#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "critique/ReferenciaCritica.h"
#include "morvanta/CriticaIsolada.h"
#include "morvanta/Entradas.h"
#include "morvanta/LinhaComando.h"
#include "morvanta/Lote.h"
#include "platform/Cp1252.h"
#include "platform/Plataforma.h"
#include "record-model/comum/Excecao.h"
#include "reference-db/PastaTrabalho.h"

namespace {

using namespace zq;
using namespace zq::morvanta;

constexpr int kUsoIncorreto = 2;

volatile std::sig_atomic_t sinalRecebido = 0;

extern "C" void AoReceberSinal(int sinal) { sinalRecebido = sinal; }

int Processos(int pedidos) {
    if (pedidos > 0) return pedidos;
    const unsigned processadores = std::thread::hardware_concurrency();
    return processadores == 0 ? 1 : static_cast<int>(std::min(processadores, 64u));
}

// The report folder, created when missing. Excecao when it cannot be.
void CriarPastaRelatorios(const std::string& pasta) {
    std::error_code erro;
    std::filesystem::create_directories(CaminhoNativo(pasta), erro);
    if (!std::filesystem::is_directory(CaminhoNativo(pasta), erro)) {
        throw Excecao("Não foi possível criar a pasta de relatórios '" + Cp1252ParaUtf8(pasta) + "'.");
    }
}

// The reference package unpacked once for the whole batch. None when it cannot be: each critique then unpacks it
// itself and its report says why, as the host's call would.
std::unique_ptr<TArqBanco> ReferenciaDoLote(const std::filesystem::path& trabalho) {
    try {
        return DesempacotarReferencia(trabalho);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The critique of one declaration, in a process of its own started by the batch.
int CriticaIsolada(const std::vector<std::string>& argumentos) {
    const auto pedido = PedidoCriticaIsolada::DosArgumentos(argumentos);
    return pedido ? ExecutarCriticaIsolada(*pedido) : kUsoIncorreto;
}

int Criticar(const ArgumentosCriticar& argumentos) {
    if (argumentos.pastaRelatorios) CriarPastaRelatorios(*argumentos.pastaRelatorios);
    // SIGINT and SIGTERM end the batch between two critiques, so that the work folder goes with it.
    std::signal(SIGINT, AoReceberSinal);
    std::signal(SIGTERM, AoReceberSinal);
    const PastaTrabalho trabalho(PlataformaAtual().PastaTemporaria(), "morvanta");
    const auto programa = PlataformaAtual().CaminhoProgramaEmExecucao();
    const auto referencia = ReferenciaDoLote(trabalho.Caminho());
    Lote lote(CriticaIsolada, trabalho.Caminho(),
              {.pastaRelatorios = argumentos.pastaRelatorios,
               .versao = PlataformaAtual().VersaoDoArquivo(programa).value_or(""),
               .banco = referencia ? std::optional(CaminhoCp1252(referencia->ArquivoBanco())) : std::nullopt,
               .formato = argumentos.formato,
               .processos = Processos(argumentos.processos),
               .progresso = ErroPadraoEhTerminal()},
              std::cout, std::cerr, [] { return sinalRecebido != 0; });
    return static_cast<int>(lote.Executar(ExpandirEntradas(argumentos.entradas)));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> argumentos;
    for (int i = 1; i < argc; ++i) argumentos.push_back(ArgumentoCp1252(argv[i]));
    try {
        if (!argumentos.empty() && argumentos[0] == kComandoCriticaIsolada) return CriticaIsolada(argumentos);
        return Criticar(LerArgumentos(argumentos));
    } catch (const EUso& erro) {
        std::cerr << "morvanta: " << erro.what() << '\n' << kTextoUso;
        return kUsoIncorreto;
    } catch (const std::exception& erro) {
        std::cerr << "morvanta: " << Cp1252ParaUtf8(MensagemDe(erro)) << '\n';
        return static_cast<int>(SaidaLote::EntradaNaoCriticada);
    }
}
