#pragma once

// Every tonic button of a section screen names its note on one line inside the button, in every
// naming the screens offer (each interface language's own note names and the English letters),
// with sharps and with flats, on phone and tablet held either way; the widest name is also checked
// once chosen, underlined. Each suite instantiates it with its own screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetricsF>

#include <sstream>
#include <string>
#include <tuple>

#include "comun/DispositivoOrientado.h"
#include "comun/PruebaPantallaSeccion.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/botones/BotonCircularView.h"

namespace comun {

struct NombradoNotas {
    const char* idioma;  // the interface language, whose string tables name the notes
    int idiomaNotas;     // 1: the English letters whatever the language
};

inline constexpr NombradoNotas kNombradosNotas[] = {
    {"en", 1}, {"es", 0}, {"fr", 0}, {"de", 0},      {"it", 0},
    {"ja", 0}, {"ko", 0}, {"ja", 1}, {"zh-Hans", 0}, {"zh-Hant", 0},
};

// (tablet, landscape)
using DispositivoTonicas = std::tuple<bool, bool>;

inline std::string nombreDispositivoTonicas(const ::testing::TestParamInfo<DispositivoTonicas>& i) {
    return std::string(std::get<0>(i.param) ? "Tableta" : "Telefono") +
           (std::get<1>(i.param) ? "Horizontal" : "Vertical");
}

// What of a tonic button's name does not lie on one line inside it, or inside the row that holds
// it; empty when every name fits.
inline std::string tonicasPartidas(QWidget& pantalla) {
    std::ostringstream f;
    for (int n = 0; n < 12; ++n) {
        auto* b = pantalla.findChild<vistas::BotonCircularView*>(QStringLiteral("botonNota%1").arg(n));
        if (!b) {
            f << "no button " << n << "; ";
            continue;
        }
        const QRectF marco = b->rotulo().marcoTexto();
        const std::string nombre = b->texto().toStdString();
        if (!QRectF(b->rect()).contains(marco))
            f << nombre << " leaves its button; ";
        else if (b->parentWidget() && !QRectF(b->parentWidget()->rect()).contains(marco.translated(b->pos())))
            f << nombre << " leaves its row; ";
        // One line of a name is under three quarters of the button's height; two are over it.
        if (marco.height() >= 0.75 * b->height())
            f << nombre << " takes two lines (" << marco.height() << " of " << b->height() << "); ";
    }
    return f.str();
}

template <class Pantalla>
class FixturaTonicas : public FixturaPantallaSeccion<Pantalla>,
                       public ::testing::WithParamInterface<DispositivoTonicas> {
    using Base = FixturaPantallaSeccion<Pantalla>;

  protected:
    FixturaTonicas()
        : Base(dispositivoOrientado(std::get<0>(this->GetParam()), std::get<1>(this->GetParam())),
               OpcionesFixturaSeccion{100, "standard"}) {}

    std::unique_ptr<Pantalla> crearPantalla(secciones::ContextoSeccion c) override {
        c.idiomaSeleccionado = [this] { return idioma_; };
        c.idiomaNotas = [this] { return idiomaNotas_; };
        return std::make_unique<Pantalla>(std::move(c));
    }
    void TearDown() override {
        Base::TearDown();
        idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("en"));
    }

    // Each naming as a language change reaches a loaded screen, then the other sign, with the widest
    // name chosen each time.
    void comprobarTodosLosNombres() {
        bool cargada = false;
        for (const NombradoNotas& nn : kNombradosNotas) {
            idioma_ = nn.idioma;
            idiomaNotas_ = nn.idiomaNotas;
            idiomas::BundleLocalization::sharedInstance().setLanguage(QString::fromLatin1(nn.idioma));
            if (!cargada)
                this->cargar();
            else
                this->pantalla->viewDidLoad();
            cargada = true;
            for (const char* signos : {"sharps", "flats"}) {
                QTest::mouseClick(mayor(), Qt::LeftButton);
                EXPECT_EQ(tonicasPartidas(*this->pantalla), "")
                    << nn.idioma << (nn.idiomaNotas ? " English names" : "") << ", " << signos;
                QTest::mouseClick(this->template hijo<QAbstractButton>("botonSelectorBemolSostenido"),
                                  Qt::LeftButton);
            }
        }
    }

  private:
    // The tonic button whose name runs widest.
    QAbstractButton* mayor() const {
        const QFontMetricsF m(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 20));
        vistas::BotonCircularView* mejor = nullptr;
        for (int n = 0; n < 12; ++n) {
            auto* b = this->template hijo<vistas::BotonCircularView>(QStringLiteral("botonNota%1").arg(n));
            if (b && (!mejor || m.horizontalAdvance(b->texto()) > m.horizontalAdvance(mejor->texto())))
                mejor = b;
        }
        return mejor;
    }

    std::string idioma_ = "en";
    int idiomaNotas_ = 1;
};

inline const auto kDispositivosTonicas = ::testing::Combine(::testing::Bool(), ::testing::Bool());

}  // namespace comun
