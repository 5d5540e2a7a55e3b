#pragma once
// What the tab pages share: grids over the data module's tables, the wait cursor, path checks, and the
// error box that ends a flow.

#include <QApplication>
#include <QFont>
#include <QString>
#include <QTableView>
#include <exception>
#include <string>

#include "main-window/CaixasMensagem.h"
#include "main-window/ModeloTabela.h"
#include "main-window/TextoQt.h"
#include "record-model/comum/Excecao.h"
#include "selection/tabelas/TabelaMemoria.h"

namespace zq::janela {

// Runs a flow; its failure reaches the user in the application's error box.
template <class F>
bool Proteger(F&& fluxo) {
    try {
        fluxo();
        return true;
    } catch (const std::exception& erro) {
        TCaixas::Programa().ErroDoFluxo(ComQuebras(MensagemDe(erro)));
        return false;
    }
}

// Keeps the wait cursor for the life of the object.
class TCursorEspera {
public:
    TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;
};

QFont Negrito(QFont fonte);
// A read-only grid of whole rows, one chosen at a time.
QTableView* Grade(QWidget* pai, const QString& nome);
// Every column as wide as its texts, never cut; the last one takes the room left, and a grid narrower than its
// columns scrolls.
void AjustarColunas(QTableView* grade);

bool PastaExiste(const QString& pasta);
bool ArquivoExiste(const QString& arquivo);
// The folder of a path, as the dialogs start in it.
QString PastaDe(const std::string& arquivo);

template <class TLinha>
TModeloTabela<TLinha>* Modelo(TTabelaMemoria<TLinha>& tabela, const std::vector<std::string>& colunas,
                               QObject* pai) {
    return new TModeloTabela<TLinha>(tabela, colunas, pai);
}

// Puts the grid on the row of the table's cursor after the table changed.
template <class TLinha>
void Sincronizar(QTableView* grade, TModeloTabelaBase* modelo, TTabelaMemoria<TLinha>& tabela) {
    modelo->Recarregar();
    if (!tabela.Vazia()) {
        grade->setCurrentIndex(modelo->index(static_cast<int>(std::min(tabela.Posicao(), tabela.Quantidade() - 1)), 0));
    }
}

// The authority's notice on how declarations are delivered.
void AvisoEntrega();

}  // namespace zq::janela
