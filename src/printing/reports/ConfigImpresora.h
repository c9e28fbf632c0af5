#pragma once
// The printer configuration of a voucher type and letter (TA_CONFIG_IMP_CPTE): the printer
// ("name|port"), the number of copies, the lines of a printed page and the default destination
// ("Pantalla", "Impresora", "E-M@ail", "Ninguno", "Selectivo", "Controlador Fiscal:"...), for one
// workstation and Windows user or, in the row whose USUARIO is Null, for every user.
#include <QString>
#include <cstdint>

namespace ModGlobal {

// The configuration of `Tipo` and `Letra` for `Usuario` ("PC|user"; a blank one becomes this
// workstation's key, which the caller receives): the user's row, else the row for every user.
// Without either the printer is empty and the copies 0, and `Lineas` and `Destino` keep what the
// caller put in them. A failing step goes to the common error dialog under
// "ObtieneImpresoraComprobante" (Retry, Ignore, Abort: the outputs as they stand).
void ObtieneImpresoraComprobante(const QString& Tipo, const QString& Letra, QString& Impresora, std::int16_t& Copias,
                                 std::int16_t& Lineas, QString& Destino, QString& Usuario);

// Whether the fiscal printer of this workstation may print vouchers of the type and letter. The
// configuration of the type is read again when the workstation has a fiscal printer; every type
// is accepted.
bool ConfiguraImpresoraCpte(const QString& Tipo, const QString& Letra);

// This workstation's user key of the configuration: workstation name, "|", Windows user name.
QString ClaveUsuarioImpresora();

}  // namespace ModGlobal
