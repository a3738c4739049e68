/*
 * Calls the stored receiver directly, so it has finished before true is returned.
 */
#include "plataforma/servicios/MensajeriaRegistro.h"

namespace servicios {

bool MensajeriaRegistro::entregarToken(const QString& token) const {
    if (!receptor_)
        return false;
    receptor_(token);
    return true;
}

}  // namespace servicios
