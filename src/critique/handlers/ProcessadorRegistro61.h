#pragma once

#include "critique/ProcessadorRegistro.h"
#include "critique/declaracao/ObjetosDeclaracao.h"
#include "record-model/registros/Reg61.h"
#include "record-model/registros/Reg61Direto.h"
#include "record-model/registros/Reg61R.h"

namespace zq {

// Record 61: the daily summaries of documents issued without a fiscal printer; 61R is only parsed.
// Good lines are read straight from their columns, the others by the record classes, which tell their errors.
class ProcessadorRegistro61 final : public ProcessadorRegistro {
public:
    ProcessadorRegistro61(ContextoCritica& contexto, ObjetosDeclaracao& objetos)
        : contexto_(contexto), objetos_(objetos) {}
    void Processar(const LinhaCritica& linha) override;

private:
    // A TReg61, or a TReg61Direto when the line is good.
    template <class Registro61>
    void Conferir(const Registro61& registro, const LinhaCritica& linha);

    ContextoCritica& contexto_;
    ObjetosDeclaracao& objetos_;
    TReg61Direto direto_;
    TReg61 registro_;
    TReg61R registroR_;
};

}  // namespace zq
