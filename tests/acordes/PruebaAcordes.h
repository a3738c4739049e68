#pragma once

// The chords screen on the shared section-screen fixture, with short fake samples (so notes never
// overlap) and the instrument left on its own default tuning.
#include <QAbstractButton>
#include <QApplication>

#include "acordes/SeccionAcordesViewController.h"
#include "comun/PruebaPantallaSeccion.h"
#include "modelo/Acordes.h"
#include "modelo/Escalas.h"

namespace prueba {

using BaseAcordes = comun::BasePantallaSeccion;

constexpr int kSilencio = 1440;  // the instrument's 0.03 s settle

class FixturaAcordes : public comun::FixturaPantallaSeccion<acordes::SeccionAcordesViewController> {
  protected:
    explicit FixturaAcordes(ui::Dispositivo d = ui::Dispositivo::telefono())
        : FixturaPantallaSeccion(d, comun::OpcionesFixturaSeccion{100, ""}) {}
};

}  // namespace prueba
