#pragma once
// The virtual-office file (".atfgim"): the CRC-32 of the rest, the program's version digits, the size of a
// ZIP and the ZIP itself, holding every selected TXT encrypted with the virtual-office password.

#include <chrono>
#include <string>
#include <vector>

namespace zq {

inline constexpr const char* kSenhaGimAtf = "K37WtpqN%&9";

// The first four characters of a file version without its dots: "2.1.4.9" gives "2149".
std::string DigitosVersao(const std::string& versao);

// "<prefix>_Coletoria_yyyymmdd-hhnnss_<count in 5 digits>.atfgim"; prefix "DA" or "Gim".
std::string NomeArquivoColetoria(const std::string& prefixo, int quantidade, std::chrono::local_seconds agora);

// The name of a new virtual-office file, taken for this run alone: the pattern's name for `agora` or, when a
// file of that name is there already, for the next free second. The name is taken by creating the file
// exclusively, so two runs at once never get the same one and no existing file is ever replaced. The empty
// file goes away with the object unless Confirmar() was called after it was written.
class TReservaArquivoColetoria {
public:
    TReservaArquivoColetoria(const std::string& pasta, const std::string& prefixo, int quantidade,
                             std::chrono::local_seconds agora);
    ~TReservaArquivoColetoria();
    TReservaArquivoColetoria(const TReservaArquivoColetoria&) = delete;
    TReservaArquivoColetoria& operator=(const TReservaArquivoColetoria&) = delete;

    const std::string& Caminho() const { return caminho_; }
    void Confirmar() { confirmada_ = true; }

private:
    std::string caminho_;
    bool confirmada_ = false;
};

// Writes the file at `saida` (creating its folder) from the TXTs, through temporary files of the work folder
// that are removed whatever happens. The output appears only when complete. EZip or EArquivo on failure.
void GeraArquivoGimAtf(const std::vector<std::string>& txts, const std::string& senha, const std::string& digitosVersao,
                       const std::string& pastaTrabalho, const std::string& saida);

}  // namespace zq
