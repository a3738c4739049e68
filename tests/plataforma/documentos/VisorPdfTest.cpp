/*
 * Opens PDF files written on the spot in the viewer and inspects the widgets it adds to a window,
 * found by their object names. One test follows a two-page document from opening, through a resize
 * of the window, to closing. The other feeds it input it must refuse, where abrir returns false,
 * adds no cover and leaves the completion uncalled.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPointer>

#include "comun/CarpetaTemporal.h"
#include "plataforma/documentos/VisorPdf.h"

namespace {

std::filesystem::path escribirPdf(const std::filesystem::path& carpeta, int paginas) {
    const auto ruta = carpeta / "Harmonics.pdf";
    QPdfWriter w(QString::fromStdString(ruta.string()));
    QPainter p(&w);
    for (int i = 0; i < paginas; ++i) {
        // The writer begins with a page already open, so a new one is needed only from the second
        // on; otherwise the file would start with a blank page.
        if (i > 0)
            w.newPage();
        p.drawText(100, 100, QStringLiteral("page %1").arg(i + 1));
    }
    // On return the painter is destroyed before the writer, which ends the painting and completes
    // the file.
    return ruta;
}

}  // namespace

// The preview covers the window with the document's pages until the close button, which runs the
// completion once and takes the cover and its document away.
TEST(VisorPdf, MuestraElDocumentoHastaCerrarlo) {
    comun::CarpetaTemporal carpeta("dq_visor_pdf_");
    const auto ruta = escribirPdf(carpeta.ruta(), 2);
    QWidget ventana;
    ventana.resize(375, 667);
    ventana.show();
    // The viewer is given this child, yet the cover must fill the whole window, as the geometry
    // checks show.
    auto* pantalla = new QWidget(&ventana);
    int terminadas = 0;
    documentos::VisorPdf visor;
    ASSERT_TRUE(visor.abrir(ruta, pantalla, [&] { ++terminadas; }));

    auto* vista = ventana.findChild<QPdfView*>("vistaPdf");
    ASSERT_NE(vista, nullptr);
    ASSERT_NE(vista->document(), nullptr);
    EXPECT_EQ(vista->document()->pageCount(), 2);
    // A QPointer turns null when its object is deleted, which lets the end of the test see that
    // both are gone.
    QPointer<QPdfDocument> documento = vista->document();
    QPointer<QWidget> cubierta = ventana.findChild<QWidget*>("presentacionPdf");
    ASSERT_TRUE(cubierta);
    EXPECT_EQ(cubierta->geometry(), ventana.rect());
    ventana.resize(667, 375);
    EXPECT_EQ(cubierta->geometry(), ventana.rect());
    EXPECT_EQ(terminadas, 0);

    ventana.findChild<QAbstractButton*>("botonCerrarPdf")->click();
    EXPECT_EQ(terminadas, 1);
    // No event loop runs here, so deletions asked for with deleteLater wait until they are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(cubierta);
    EXPECT_FALSE(documento);
}

TEST(VisorPdf, LoQueNoEsUnPdfNoAbreNada) {
    comun::CarpetaTemporal carpeta("dq_visor_pdf_");
    // Has the PDF header and nothing after it. The inner block closes the file, so its contents
    // are on disk before the viewer reads it.
    const auto roto = carpeta.ruta() / "roto.pdf";
    {
        QFile f(QString::fromStdString(roto.string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 but nothing else");
    }
    QWidget ventana;
    documentos::VisorPdf visor;
    bool terminada = false;
    for (const auto& ruta : {roto, carpeta.ruta() / "falta.pdf", std::filesystem::path()}) {
        SCOPED_TRACE(ruta.string());
        EXPECT_FALSE(visor.abrir(ruta, &ventana, [&] { terminada = true; }));
        EXPECT_EQ(ventana.findChild<QWidget*>("presentacionPdf"), nullptr);
    }
    // This document is valid; what makes abrir refuse is the missing widget.
    EXPECT_FALSE(visor.abrir(escribirPdf(carpeta.ruta(), 1), nullptr, {}));
    EXPECT_FALSE(terminada);
}
