#pragma once

#include <QRectF>

#include <vector>

namespace ui {
struct Dispositivo;
}

namespace metronomo::pantalla {

// Where every widget of the metronome screen goes, in the screen's points, for a device, the
// screen's size factor and the meter (the number of beat buttons shown).
struct DisposicionMetronomo {
    double W = 0;  // width and height the layout works in
    double H = 0;
    double margenLateral = 0;
    double margenVertical = 0;
    double K = 0;  // side of the knob's square
    QRectF knob;
    QRectF sombra;  // the knob's inner shadow: a square around the drawn knob
    QRectF nombreTempo, tempo, tap, menos, mas;
    QRectF textoMeter, textoSonido, play, home;
    QRectF avisoSinSonido;            // the no-sound-output notice, in a free band of the screen
    std::vector<QRectF> botonesTick;  // one per beat of the bar
};

// min(short side / 375, long side / 667).
double factorTamanoMetronomo(const ui::Dispositivo& d);

// Portrait: the beat buttons in the top third, the knob below, then the time signature, the sound
// and the play button. Landscape: the buttons in the left half, the knob in the right half.
DisposicionMetronomo disponerMetronomo(const ui::Dispositivo& d, double k, int meter);

// The beat buttons alone (a meter change lays out only these); none for a meter below 1.
std::vector<QRectF> disponerBotonesTick(const ui::Dispositivo& d, double k, int meter);

// The dot inside a beat button of side `lado`, in the button's coordinates.
QRectF marcoPuntoTick(double lado);

}  // namespace metronomo::pantalla
