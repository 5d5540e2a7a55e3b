/*
 * Paints a report document on any Qt paged device: pages of bands holding rules, images and texts,
 * all placed in millimetres. DesenharRelatorio sets an exact page size with no margins and
 * requires the Liberation fonts. It then paints every page with one millimetre-to-pixel scale and
 * one font cache, shared by all pages. GravarPdfRelatorio runs it into a PDF writer over a
 * QSaveFile, so the target file changes only when the whole drawing succeeded.
 */
#include "reports/desenho/DesenhoRelatorio.h"

#include <map>
#include <tuple>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "platform/Cp1252.h"
#include "record-model/comum/Excecao.h"

namespace zq {

namespace {

// Report strings are in CP1252, and Qt takes them through UTF-8.
QString Texto(const std::string& cp1252) { return QString::fromStdString(Cp1252ParaUtf8(cp1252)); }

QString Familia(TFonteRelatorio fonte) {
    return fonte == TFonteRelatorio::Mono ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans");
}

// Images come from the Qt resources; for example, the name "logo" gives ":/reports/logo.png".
QString Imagem(const std::string& nome) { return QStringLiteral(":/reports/%1.png").arg(Texto(nome)); }

// Millimetres of the page to the device's pixels.
class TEscala {
public:
    // Logical DPI divided by 25.4 gives pixels per millimetre. At the PDF's 1200 dpi that is
    // 47.24, so x = 10 mm lands at pixel 472.4.
    explicit TEscala(const QPaintDevice& dispositivo)
        : x_(dispositivo.logicalDpiX() / 25.4), y_(dispositivo.logicalDpiY() / 25.4) {}
    QPointF Ponto(double x, double y) const { return {x * x_, y * y_}; }
    QRectF Retangulo(double x, double y, double largura, double altura) const {
        return {x * x_, y * y_, largura * x_, altura * y_};
    }
    // Line thickness uses the vertical scale.
    double Espessura(double mm) const { return mm * y_; }

private:
    double x_, y_;
};

// The fonts of the report's styles with their metrics on the device, made once per style.
class TFontes {
public:
    explicit TFontes(const QPaintDevice& dispositivo) : dispositivo_(dispositivo) {}

    struct TFonte {
        QFont fonte;
        QFontMetricsF metricas;
    };

    // std::map keeps references to its values valid across later inserts, so a returned font stays
    // usable while others are added.
    const TFonte& Fonte(const TEstiloTexto& estilo) {
        const auto chave = std::make_tuple(estilo.Fonte, estilo.Pontos, estilo.Negrito);
        auto encontrada = fontes_.find(chave);
        if (encontrada == fontes_.end()) {
            QFont fonte(Familia(estilo.Fonte));
            fonte.setPointSizeF(estilo.Pontos);
            fonte.setBold(estilo.Negrito);
            fonte.setHintingPreference(QFont::PreferNoHinting);  // the same advances on every platform
            // Metrics are taken on the device, so widths come in the same pixels as the scale.
            encontrada = fontes_.emplace(chave, TFonte{fonte, QFontMetricsF(fonte, &dispositivo_)}).first;
        }
        return encontrada->second;
    }

private:
    const QPaintDevice& dispositivo_;
    std::map<std::tuple<TFonteRelatorio, double, bool>, TFonte> fontes_;
};

// Every text of a line stands on the same baseline, whatever its font and size: the top of its box plus the
// ascent of Liberation fonts (0.905 of the size given).
void DesenharTexto(QPainter& pintor, const TEscala& escala, TFontes& fontes, const TTextoRelatorio& texto) {
    const TFontes::TFonte& estilo = fontes.Fonte(texto.Estilo);
    const QString conteudo = Texto(texto.Texto);
    const QPointF caixa = escala.Ponto(texto.X, texto.Y);
    const double larguraCaixa = escala.Ponto(texto.Largura, 0).x();
    double largura = estilo.metricas.horizontalAdvance(conteudo);
    // The larguraCaixa > 0 test skips boxes with no width, which would otherwise give a point size
    // of zero.
    if (largura > larguraCaixa && larguraCaixa > 0) {
        // A text wider than its box (a long company name) is set smaller, never cut nor over its neighbour.
        QFont menor = estilo.fonte;
        // The size scales by the ratio of box to text: a 10 pt text 300 px wide in a 240 px box is
        // set at 8 pt. It is then measured again for the alignment.
        menor.setPointSizeF(texto.Estilo.Pontos * larguraCaixa / largura);
        pintor.setFont(menor);
        largura = QFontMetricsF(menor, pintor.device()).horizontalAdvance(conteudo);
    } else {
        pintor.setFont(estilo.fonte);
    }
    double x = caixa.x();
    // Left alignment keeps the box's x. Right alignment moves by the spare width, and centre by
    // half of it.
    if (texto.Alinhamento == TAlinhamento::Direita) x += larguraCaixa - largura;
    if (texto.Alinhamento == TAlinhamento::Centro) x += (larguraCaixa - largura) / 2;
    // Points become millimetres by 25.4/72, so 10 pt is 3.53 mm, and times 0.905 the baseline
    // falls 3.19 mm below the box top. The style's size is used even for a shrunk text, so the
    // text stays on its neighbours' line.
    const double linhaBase = caixa.y() + escala.Ponto(0, texto.Estilo.Pontos * 25.4 / 72 * 0.905).y();
    pintor.drawText(QPointF(x, linhaBase), conteudo);
}

void DesenharPagina(QPainter& pintor, const TEscala& escala, TFontes& fontes, const TPaginaRelatorio& pagina) {
    // In each band the rules come first, then the images, then the texts, so texts are painted
    // over the rest.
    for (const TBandaRelatorio& banda : pagina.Bandas) {
        for (const TReguaRelatorio& regua : banda.Reguas) {
            pintor.setPen(QPen(Qt::black, escala.Espessura(regua.Espessura)));
            pintor.drawLine(escala.Ponto(regua.X1, regua.Y1), escala.Ponto(regua.X2, regua.Y2));
        }
        for (const TImagemRelatorio& imagem : banda.Imagens) {
            pintor.setRenderHint(QPainter::SmoothPixmapTransform);
            pintor.drawImage(escala.Retangulo(imagem.X, imagem.Y, imagem.Largura, imagem.Altura), QImage(Imagem(imagem.Nome)));
        }
        // A plain black pen replaces the rules' pen width before the texts.
        pintor.setPen(Qt::black);
        for (const TTextoRelatorio& texto : banda.Textos) DesenharTexto(pintor, escala, fontes, texto);
    }
}

// Liberation Mono and Sans stand in for Courier New and Arial; without them the pages would come out in other
// metrics.
void ExigirFontes() {
    const QStringList familias = QFontDatabase::families();
    for (const TFonteRelatorio fonte : {TFonteRelatorio::Mono, TFonteRelatorio::Sans}) {
        if (!familias.contains(Familia(fonte))) {
            throw Excecao(Utf8ParaCp1252("Fonte '" + Familia(fonte).toStdString() +
                                         "' não instalada (pacote fonts-liberation2)."));
        }
    }
}

}  // namespace

void DesenharRelatorio(const TDocumentoRelatorio& documento, QPagedPaintDevice& dispositivo) {
    const QPageSize tamanho(QSizeF(documento.LarguraPagina, documento.AlturaPagina), QPageSize::Millimeter,
                            Texto(documento.Titulo), QPageSize::ExactMatch);
    // On a printer, full-page mode makes coordinates start at the paper edge, matching the zero
    // margins set below.
    if (auto* impressora = dynamic_cast<QPrinter*>(&dispositivo)) {
        impressora->setFullPage(true);
        impressora->setDocName(Texto(documento.Titulo));
    }
    dispositivo.setPageLayout(QPageLayout(tamanho, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Millimeter));
    // Checked before the painter starts, so a missing font throws before any painting begins.
    ExigirFontes();
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) {
        throw Excecao(Utf8ParaCp1252("Não foi possível iniciar a impressão do relatório."));
    }
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    const TEscala escala(dispositivo);
    TFontes fontes(dispositivo);
    for (std::size_t i = 0; i < documento.Paginas.size(); ++i) {
        // Every page after the first needs newPage; calling it before the first page would leave a
        // blank page.
        if (i > 0) dispositivo.newPage();
        DesenharPagina(pintor, escala, fontes, documento.Paginas[i]);
    }
    pintor.end();
}

void GravarPdfRelatorio(const TDocumentoRelatorio& documento, const QString& arquivo) {
    QSaveFile destino(arquivo);
    const auto falha = [&] {
        return Excecao(Utf8ParaCp1252("Não foi possível gravar o arquivo '" + arquivo.toStdString() + "'."));
    };
    if (!destino.open(QIODevice::WriteOnly)) throw falha();
    {
        // The writer lives in its own block, so it is destroyed before commit. If drawing throws,
        // the QSaveFile is dropped uncommitted and the existing file stays as it was.
        QPdfWriter pdf(&destino);
        pdf.setResolution(1200);
        pdf.setTitle(Texto(documento.Titulo));
        pdf.setCreator(QStringLiteral("Validador XAR-ZQ"));
        DesenharRelatorio(documento, pdf);
    }
    // Only commit replaces the target file; a failed commit raises the same message as a failed
    // open.
    if (!destino.commit()) throw falha();
}

}  // namespace zq
