/*
 * Tracks which records 50 still lack their record 54. A record 50 whose CFOP, situation and model
 * call for items is stored in TIndicePendencias54 as pending, under a 43-byte key and with its
 * line number. A record 54 builds the same first 33 bytes (CNPJ, model, series, number, CFOP, then
 * rate) and clears the matching entry. Both kinds pass through a ring queue of kCapacidadeFila
 * operations, applied oldest first, so the index can be asked for their slots before they are
 * used. Every query drains the queue first, so no waiting operation is missed.
 */
#include "record-model/totais/Controle54.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <utility>

#include "record-model/campos/Conversoes.h"
#include "record-model/comum/Formatador.h"

namespace zq {
namespace {

// An inclusive range of CFOP codes; a single code has equal ends.
struct Faixa {
    int primeiro;
    int ultimo;
};

// Operations whose records 50 have no records 54 (services, energy, communication, transfers of credit,
// returns of packaging...).
constexpr Faixa kCfopsSemRegistro54[] = {
    {1153, 1153}, {1205, 1207}, {1250, 1257}, {1300, 1306}, {1350, 1356}, {1360, 1360}, {1600, 1605},
    {1922, 1922}, {1926, 1926}, {1931, 1933}, {1949, 1949}, {2250, 2257}, {2300, 2306}, {2350, 2356},
    {2600, 2600}, {2603, 2603}, {2907, 2907}, {2922, 2922}, {2931, 2933}, {2949, 2949}, {3205, 3207},
    {3250, 3251}, {3300, 3301}, {3350, 3355}, {3900, 3900}, {3930, 3930}, {3949, 3949}, {5153, 5153},
    {5205, 5207}, {5250, 5258}, {5300, 5307}, {5350, 5357}, {5359, 5360}, {5600, 5603}, {5605, 5606},
    {5907, 5907}, {5922, 5922}, {5926, 5926}, {5929, 5929}, {5931, 5933}, {5949, 5949}, {6153, 6153},
    {6205, 6207}, {6250, 6258}, {6300, 6307}, {6350, 6357}, {6359, 6360}, {6600, 6600}, {6603, 6603},
    {6919, 6919}, {6922, 6922}, {6929, 6929}, {6931, 6933}, {6949, 6949}, {7205, 7207}, {7250, 7251},
    {7300, 7301}, {7350, 7350}, {7358, 7358}, {7930, 7930}, {7949, 7949},
};

// The highest four-digit CFOP. Codes above it, or below zero, are never in the table.
constexpr int kMaiorCfop = 9999;
// The length from which a line holds every column read here (column 126 is the situation), so
// fixed offsets can be copied without bounds checks.
constexpr std::size_t kTamanhoLinha = 126;

bool CfopSemRegistro54(std::int32_t cfop) {
    // Built once, on the first call, with one bit set for every code of every range. For example
    // {5250, 5258} sets bits 5250 to 5258, so 5255 gives true and 5259 gives false.
    static const std::bitset<kMaiorCfop + 1> tabela = [] {
        std::bitset<kMaiorCfop + 1> bits;
        for (const Faixa& faixa : kCfopsSemRegistro54) {
            for (int codigo = faixa.primeiro; codigo <= faixa.ultimo; ++codigo) {
                bits.set(static_cast<std::size_t>(codigo));
            }
        }
        return bits;
    }();
    return cfop >= 0 && cfop <= kMaiorCfop && tabela.test(static_cast<std::size_t>(cfop));
}

// Appends the columns to the key; the columns a short line lacks become blanks.
char* Copiar(char* destino, std::string_view linha, int posicao, int tamanho) {
    // Columns are 1-based here: Copiar(chave, linha, 3, 14) takes the same bytes as linha.data() +
    // 2 in the full-length path. For example, a line of 10 characters gives 8 columns from
    // position 3, and the other 6 bytes become spaces.
    const std::string_view colunas = Colunas(linha, posicao, tamanho);
    if (!colunas.empty()) std::memcpy(destino, colunas.data(), colunas.size());
    std::memset(destino + colunas.size(), ' ', static_cast<std::size_t>(tamanho) - colunas.size());
    // Returns the end of the field so the calls chain, each field taking exactly tamanho bytes.
    return destino + tamanho;
}

// Read in this order, each only when the ones before call for records 54: the CFOP, the situation, the model.
bool PrecisaDeRegistro54(std::string_view linha) {
    // The CFOP sits at columns 52 to 55; a code in the table ends the check with false before
    // anything else is read.
    if (CfopSemRegistro54(InteiroDoTexto(Colunas(linha, 52, 4)))) return false;
    const std::string_view situacao = Colunas(linha, 126, 1);
    // Only situations N and E need items; any other value, a blank included, gives false.
    if (situacao != "N" && situacao != "E") return false;
    const std::int32_t modelo = InteiroDoTexto(Colunas(linha, 41, 2));
    // The model sits at columns 41 to 42, and only 1, 4 and 55 need records 54.
    return modelo == 1 || modelo == 55 || modelo == 4;
}

}  // namespace

void TControle54::RegistrarRegistro50(std::string_view linha, std::int64_t numeroLinha) {
    InteiroDoTexto(Colunas(linha, 1, 2));  // the record type must be a number
    if (!PrecisaDeRegistro54(linha)) return;
    Operacao operacao;
    char* chave = operacao.chave.data();
    // The offsets are the 1-based columns minus one: key bytes 0-13 come from columns 3-16, 14-28
    // from 41-55, 29-32 from 122-125, 33-40 from 31-38 and 41-42 from 39-40.
    if (linha.size() >= kTamanhoLinha) {
        // Every column there: copies of fixed sizes, which the compiler writes out.
        std::memcpy(chave, linha.data() + 2, 14);
        std::memcpy(chave + 14, linha.data() + 40, 15);
        std::memcpy(chave + 29, linha.data() + 121, 4);
        std::memcpy(chave + 33, linha.data() + 30, 8);
        std::memcpy(chave + 41, linha.data() + 38, 2);
    } else {
        // The same layout as the branch above, built field by field, with blank padding where the
        // line ends early.
        char* fim = Copiar(chave, linha, 3, 14);
        fim = Copiar(fim, linha, 41, 15);
        fim = Copiar(fim, linha, 122, 4);
        fim = Copiar(fim, linha, 31, 8);
        Copiar(fim, linha, 39, 2);
    }
    // The hash is taken once here, so the prefetches and the later apply all reuse it.
    operacao.hash = TIndicePendencias54::Hash(operacao.chave.data());
    operacao.registro50 = true;
    operacao.numeroLinha = numeroLinha;
    Enfileirar(operacao);
}

void TControle54::BaixarRegistro54(std::string_view linha) {
    Operacao operacao{};  // a record 54: no line number, the date and state of the key left blank
    if (linha.size() >= kTamanhoLinha) {
        // Columns 3 to 31 hold in one run the fields that the record 50 key has in bytes 0 to 28,
        // and columns 123 to 126 give bytes 29 to 32. Both keys therefore agree in their first 33
        // bytes.
        std::memcpy(operacao.chave.data(), linha.data() + 2, 29);
        std::memcpy(operacao.chave.data() + 29, linha.data() + 122, 4);
    } else {
        Copiar(Copiar(operacao.chave.data(), linha, 3, 29), linha, 123, 4);
    }
    operacao.hash = TIndicePendencias54::Hash(operacao.chave.data());
    Enfileirar(operacao);
}

void TControle54::Enfileirar(const Operacao& operacao) {
    // The new operation's slot is requested before it is queued, which gives the index time until
    // the operation leaves the queue.
    indice_.AnteciparPosicao(operacao.hash);
    // When the queue is full, the oldest operation is applied first to free its place. This keeps
    // every apply in arrival order, so a record 54 is never applied before a record 50 queued
    // ahead of it.
    if (tamanhoFila_ == kCapacidadeFila) {
        Aplicar(fila_[inicioFila_]);
        inicioFila_ = (inicioFila_ + 1) % kCapacidadeFila;
        --tamanhoFila_;
    }
    fila_[(inicioFila_ + tamanhoFila_) % kCapacidadeFila] = operacao;
    ++tamanhoFila_;
    // The record queued kDistancia records ago has its slot at hand by now; a record 54 will need the entry.
    if (tamanhoFila_ > kDistancia) {
        // The newest item is at inicioFila_ + tamanhoFila_ - 1, and this one is kDistancia back
        // from it, modulo the capacity. For example, with tamanhoFila_ = kDistancia + 1 it is the
        // item at inicioFila_.
        const Operacao& meio = fila_[(inicioFila_ + tamanhoFila_ - 1 - kDistancia) % kCapacidadeFila];
        // Only a clearing looks up an existing entry, so registrations skip this second request.
        if (!meio.registro50) indice_.AnteciparEntrada(meio.hash);
    }
}

void TControle54::Aplicar(const Operacao& operacao) {
    if (operacao.registro50) {
        // A record 50 becomes a pending entry under its full key and keeps its line number for the
        // reports.
        indice_.Registrar(operacao.chave, operacao.hash, operacao.numeroLinha);
    } else {
        indice_.Baixar(operacao.chave.data(), operacao.hash);
    }
}

void TControle54::Descarregar() {
    // Applies every queued operation, oldest first. The start index keeps moving instead of being
    // reset, which a ring allows.
    for (; tamanhoFila_ > 0; --tamanhoFila_) {
        Aplicar(fila_[inicioFila_]);
        inicioFila_ = (inicioFila_ + 1) % kCapacidadeFila;
    }
}

std::size_t TControle54::Pendencias() {
    // Queued operations are not in the index yet, so without draining the count would miss them.
    Descarregar();
    return indice_.Quantidade();
}

std::vector<std::string> TControle54::ListaPendencias() {
    Descarregar();
    std::vector<std::string> lista;
    lista.reserve(indice_.Quantidade());
    indice_.ParaCadaPendencia([&](const TIndicePendencias54::Pendencia& pendencia) {
        // Each entry becomes "<key>|<line>", in the order the index visits them.
        lista.push_back(std::string(pendencia.chave.data(), pendencia.chave.size()) + "|" +
                        std::to_string(pendencia.numeroLinha));
    });
    return lista;
}

void TControle54::RelatarPendencias(std::vector<std::string>& advertencias) {
    Descarregar();
    indice_.ParaCadaPendencia([&](const TIndicePendencias54::Pendencia& pendencia) {
        const std::string_view chave(pendencia.chave.data(), pendencia.chave.size());
        // The message uses only the first 33 key bytes: CNPJ 0-13, model 14-15, series 16-18, NF
        // 19-24, CFOP 25-28 and rate 29-32. They fill the placeholders in the order CNPJ, NF,
        // model, series, CFOP, rate.
        advertencias.push_back(Formatar(
            "ADVERTÊNCIA (Reg 50): - Registro 50 (Nota Fiscal) sem o registro 54 (produto) correspondente. Não "
            "resolver essa pendência poderá fazer com que o arquivo seja rejeitado ao ser processado pelo sistema "
            "corporativo da XAR, caso o contribuinte esteja inscrito no cadastro de EDF da XAR como emissor de nota "
            "fiscal via processamento eletrônico de dados. A pendência está localizada na linha %s do arquivo e o "
            "critério para a pesquisa do 54 foi: CNPJ '%s', NF '%s', modelo '%s', série '%s', CFOP '%s', alíquota "
            "'%s'.",
            {std::to_string(pendencia.numeroLinha), chave.substr(0, 14), chave.substr(19, 6), chave.substr(14, 2),
             chave.substr(16, 3), chave.substr(25, 4), chave.substr(29, 4)}));
    });
}

}  // namespace zq
