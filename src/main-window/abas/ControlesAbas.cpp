/*
 * Holds helpers the tab pages share: a bold copy of a font, the setup of read-only grids and their
 * columns, path tests that answer false instead of throwing, a path's folder, and the delivery
 * notice box.
 */
#include "main-window/abas/ControlesAbas.h"

#include <QHeaderView>
#include <filesystem>

#include "main-window/NucleoJanela.h"
#include "main-window/TextoQt.h"
#include "platform/Plataforma.h"

namespace zq::janela {

QFont Negrito(QFont fonte) {
    fonte.setBold(true);
    return fonte;
}

QTableView* Grade(QWidget* pai, const QString& nome) {
    auto* grade = new QTableView(pai);
    grade->setObjectName(nome);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are a little taller than a line of text: the font's height plus 6 pixels.
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 6);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setAlternatingRowColors(true);
    return grade;
}

void AjustarColunas(QTableView* grade) {
    QHeaderView* cabecalho = grade->horizontalHeader();
    cabecalho->setSectionResizeMode(QHeaderView::ResizeToContents);
    cabecalho->setStretchLastSection(true);
}

bool PastaExiste(const QString& pasta) {
    std::error_code erro;
    // Empty text gives false without touching the file system; the error_code overload turns a
    // missing or unreadable path into false rather than an exception.
    return !pasta.isEmpty() && std::filesystem::is_directory(CaminhoNativo(ParaNucleo(pasta)), erro);
}

bool ArquivoExiste(const QString& arquivo) {
    std::error_code erro;
    return !arquivo.isEmpty() && std::filesystem::is_regular_file(CaminhoNativo(ParaNucleo(arquivo)), erro);
}

QString PastaDe(const std::string& arquivo) {
    // Takes the parent of the native path, back as window text: for "pasta/recibos.zip" it gives
    // "pasta", and for a bare file name it gives an empty string.
    return DoNucleo(CaminhoCp1252(CaminhoNativo(arquivo).parent_path()));
}

void AvisoEntrega() {
    // The link's address, read as Latin-1, fills the %1 in the text.
    TCaixas::Programa().Informacao(
        QStringLiteral("A Secretaria de Estado da Receita informa: A entrega da GIM deverá ser feita, exclusivamente, "
                       "pela XAR Virtual por meio da Opção: Serviços/Declarações/Carregar GIM On-line ou via no "
                       "endereço do link %1\n\nA Receita Estadual instrui que o contribuinte após validar o arquivo "
                       "no validador Sintegra e gerar mídia, deverá ser utilizado no validador XAR-ZQ o tipo de "
                       "arquivo \"XAR Virtual ou Coletoria\" em vez de \"Internet\". Será gerado um arquivo com a "
                       "extensão \".ATFGIM\". Em seguida, acessar a XAR Virtual com login e senha na opção acima e "
                       "indicar o arquivo que contém a(s) declaração(ões).\n\nPRAZO LIMITE - O prazo de entrega da "
                       "GIM não terá adiamento. Caso seja entregue fora do prazo limite, o contribuinte está sujeito "
                       "à multa.")
            .arg(QString::fromLatin1(kEnderecoCarregarGim)));
}

}  // namespace zq::janela
