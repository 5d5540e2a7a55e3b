/*
 * Parses by recursive descent over a borrowed text with a single cursor i_. Ler starts at the
 * first character, and Valor picks the kind of value from that character. Objeto and Lista call
 * Valor again for each element, and Texto turns escapes into UTF-8 bytes. Blanks are skipped
 * before each token, and every failure throws std::runtime_error carrying the cursor position. The
 * result is a ValorJson whose lists and objects sit behind shared_ptr, so copies of one value
 * share the same containers.
 */
#pragma once
// A strict reader of one JSON value, for checking what the programs print. Numbers are kept as integers.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zq::teste {

struct ValorJson {
    using Objeto = std::map<std::string, ValorJson>;
    using Lista = std::vector<ValorJson>;
    // The shared_ptr lets the variant name Lista and Objeto while ValorJson is still incomplete.
    // Numbers have only the long long alternative; there is no floating type.
    std::variant<std::nullptr_t, bool, long long, std::string, std::shared_ptr<Lista>, std::shared_ptr<Objeto>> valor;

    // Each accessor throws std::bad_variant_access when the value is of another kind, and
    // operator[] throws std::out_of_range for an absent field, so a test fails loudly on an
    // unexpected shape.
    const std::string& Texto() const { return std::get<std::string>(valor); }
    long long Numero() const { return std::get<long long>(valor); }
    const Lista& Itens() const { return *std::get<std::shared_ptr<Lista>>(valor); }
    const Objeto& Campos() const { return *std::get<std::shared_ptr<Objeto>>(valor); }
    const ValorJson& operator[](const std::string& nome) const { return Campos().at(nome); }
};

class LeitorJson {
public:
    // The text must hold exactly one value (blanks around it aside); std::runtime_error otherwise.
    static ValorJson Ler(const std::string& texto) {
        LeitorJson leitor(texto);
        ValorJson valor = leitor.Valor();
        leitor.Brancos();
        // Blanks after the value are allowed and anything else is not: "[1] x" fails at position
        // 4, where the x stands.
        if (leitor.i_ != texto.size()) leitor.Falhar("texto após o valor");
        return valor;
    }

private:
    explicit LeitorJson(const std::string& texto) : t_(texto) {}

    [[noreturn]] void Falhar(const std::string& motivo) const {
        throw std::runtime_error("JSON inválido na posição " + std::to_string(i_) + ": " + motivo);
    }
    void Brancos() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    void Esperar(char c) {
        Brancos();
        if (i_ >= t_.size() || t_[i_] != c) Falhar(std::string("esperado '") + c + "'");
        ++i_;
    }
    // Matches a prefix only, so "trueX" yields true and leaves the X for the caller to fail on.
    // compare needs i_ within the text, which Valor has checked before calling.
    bool Palavra(const std::string& palavra) {
        if (t_.compare(i_, palavra.size(), palavra) != 0) return false;
        i_ += palavra.size();
        return true;
    }

    ValorJson Valor() {
        Brancos();
        if (i_ >= t_.size()) Falhar("fim do texto");
        const char c = t_[i_];
        if (c == '{') return Objeto();
        if (c == '[') return Lista();
        if (c == '"') return {Texto()};
        if (Palavra("true")) return {true};
        if (Palavra("false")) return {false};
        if (Palavra("null")) return {nullptr};
        // Anything that does not open an object, list, text or literal falls to Numero, which
        // reports it as an unknown value.
        return {Numero()};
    }

    ValorJson Objeto() {
        auto campos = std::make_shared<ValorJson::Objeto>();
        Esperar('{');
        Brancos();
        if (i_ < t_.size() && t_[i_] == '}') {
            ++i_;
            return {campos};
        }
        for (;;) {
            Brancos();
            const std::string nome = Texto();
            Esperar(':');
            // A repeated name fails instead of overwriting the first. A trailing comma, as in
            // {"a":1,}, fails in Texto because a name must follow it.
            if (!campos->emplace(nome, Valor()).second) Falhar("campo repetido: " + nome);
            Brancos();
            if (i_ < t_.size() && t_[i_] == ',') {
                ++i_;
                continue;
            }
            Esperar('}');
            return {campos};
        }
    }

    ValorJson Lista() {
        auto itens = std::make_shared<ValorJson::Lista>();
        Esperar('[');
        Brancos();
        if (i_ < t_.size() && t_[i_] == ']') {
            ++i_;
            return {itens};
        }
        for (;;) {
            // A trailing comma, as in [1,], reaches Valor on the ']' and fails in Numero.
            itens->push_back(Valor());
            Brancos();
            if (i_ < t_.size() && t_[i_] == ',') {
                ++i_;
                continue;
            }
            Esperar(']');
            return {itens};
        }
    }

    // Accepts an optional minus and decimal digits only. "007" gives 7, "1.5" stops at the dot and
    // the caller then fails there, and "-" alone fails. A value beyond long long makes std::stoll
    // throw std::out_of_range rather than runtime_error.
    long long Numero() {
        const std::size_t inicio = i_;
        if (i_ < t_.size() && t_[i_] == '-') ++i_;
        while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
        if (i_ == inicio || (i_ == inicio + 1 && t_[inicio] == '-')) Falhar("valor desconhecido");
        return std::stoll(t_.substr(inicio, i_ - inicio));
    }

    // Encodes one code unit of at most 16 bits as one to three UTF-8 bytes: 0xE9 gives C3 A9, and
    // 0x20AC gives E2 82 AC.
    void Utf8(std::string& destino, unsigned codigo) {
        if (codigo < 0x80) {
            destino += static_cast<char>(codigo);
        } else if (codigo < 0x800) {
            destino += static_cast<char>(0xC0 | (codigo >> 6));
            destino += static_cast<char>(0x80 | (codigo & 0x3F));
        } else {
            destino += static_cast<char>(0xE0 | (codigo >> 12));
            destino += static_cast<char>(0x80 | ((codigo >> 6) & 0x3F));
            destino += static_cast<char>(0x80 | (codigo & 0x3F));
        }
    }

    std::string Texto() {
        if (i_ >= t_.size() || t_[i_] != '"') Falhar("esperado texto");
        ++i_;
        std::string texto;
        for (;;) {
            if (i_ >= t_.size()) Falhar("texto sem fim");
            const char c = t_[i_++];
            if (c == '"') return texto;
            // Raw control bytes below 0x20 must be escaped. Bytes from 0x80 up pass through
            // unchanged, so UTF-8 already in the text is kept.
            if (static_cast<unsigned char>(c) < 0x20) Falhar("caractere de controle sem escape");
            if (c != '\\') {
                texto += c;
                continue;
            }
            if (i_ >= t_.size()) Falhar("escape sem fim");
            const char e = t_[i_++];
            switch (e) {
                case '"': texto += '"'; break;
                case '\\': texto += '\\'; break;
                case '/': texto += '/'; break;
                case 'b': texto += '\b'; break;
                case 'f': texto += '\f'; break;
                case 'n': texto += '\n'; break;
                case 'r': texto += '\r'; break;
                case 't': texto += '\t'; break;
                case 'u': {
                    if (i_ + 4 > t_.size()) Falhar("\\u incompleto");
                    Utf8(texto, static_cast<unsigned>(std::stoul(t_.substr(i_, 4), nullptr, 16)));
                    i_ += 4;
                    break;
                }
                default: Falhar("escape desconhecido");
            }
        }
    }

    // A reference, so the text must outlive the reader. This holds because Ler creates and uses
    // the reader within one call.
    const std::string& t_;
    std::size_t i_ = 0;
};

}  // namespace zq::teste
