#pragma once
// What the window and its tab pages work over: the configuration, the data module and the reports.

#include <QString>
#include <string>

#include "selection/DmValidador.h"
#include "selection/configuracao/ConfigValidadorXra.h"

class QWidget;

namespace zq::janela {

// The reports the window previews; the window only says which and when.
class TRelatorios {
public:
    virtual ~TRelatorios() = default;
    // The conference report of the current row of tblSelecao.
    virtual void Conferencia(TDmValidador& dm, QWidget* pai) = 0;
    // The chosen receipts of a ".sfn": their print (`comprovantes`) or their conference report.
    virtual void Recibos(TDmValidador& dm, const std::string& arquivoSfn, bool comprovantes, QWidget* pai) = 0;
    // The receipt of the current row of tblNoldeNet.
    virtual void Recibo(TDmValidador& dm, const std::string& arquivoSfn, QWidget* pai) = 0;
};

struct TNucleoJanela {
    TConfigValidadorXra& Configuracao;
    TDmValidador& Dm;
    TRelatorios& Relatorios;
};

// The web addresses the window opens.
inline constexpr const char* kEnderecoSintegra = "http://www.sintegra.gov.br/";
inline constexpr const char* kEnderecoGoverno = "https://www.zq.gov.br/";
inline constexpr const char* kEnderecoReceita = "https://www.receita.zq.gov.br/";
inline constexpr const char* kEnderecoCarregarGim =
    "https://www.receita.zq.gov.br/xar/xarvirtual/declaracoes/carregar-gim-on-line";

// The program's file version "a.b.c.d" and its file's date "dd/mm/yyyy"; "1.0.0.0" without one.
QString VersaoDoPrograma();
QString DataDoArquivo(const std::string& arquivo);

}  // namespace zq::janela
