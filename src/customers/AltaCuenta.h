#pragma once
// The registration of a customer or supplier account from the occasional-customer window's
// fields (by DataField, upper case), and the next free code under a prefix. Both rows of a new
// account (MA_CUENTAS and MA_CUENTASADIC) are written in one transaction: both or neither.
#include <QMap>
#include <QString>

namespace customers {

using CamposCuenta = QMap<QString, QString>;

// The next free code under `Titulo` among the suppliers (EsProveedor) or the customers: the
// prefix followed by one more than the largest number found after the prefix, zero-padded to the
// chart's account length less the prefix. Empty when the computation was abandoned (the error
// dialog of "UltimoClienteProveedor": Retry repeats the step, Ignore goes on, Abort leaves).
QString UltimoClienteProveedor(const QString& Titulo, bool EsProveedor);

struct ResultadoAlta {
  enum Que { Existente, Creada, Ninguna };
  Que que = Ninguna;
  QString codigo;  // the account found or created; empty when none
};

// Registers the account (`ocasional`: the shared final-consumer or sundry-suppliers account),
// or finds the one that already holds the document number. On a database error the operator
// sees its description and nothing stays written.
ResultadoAlta AgregarCuenta(const CamposCuenta& campos, bool esCliente, bool ocasional);

// The digits of a text.
QString SoloDigitos(const QString& texto);

// The supplier that holds the tax id (any separators), or else the first whose business name
// contains `razonSocial`; its stored data in the out-arguments. Empty when none (nothing is
// touched then).
struct DatosProveedor {
  QString Nombre, TipoDoc, NumeroDoc, Direccion, Localidad, CP, prov, CondicionIva, mensaje;
};
QString BuscarCodigoProveedor(const QString& razonSocial, const QString& nroDocumento, DatosProveedor& datos);

// The program's province code (TA_ESTADOS) of a province as the register gives it (a name or
// its own number); empty when not recognised.
QString CodProvincia(const QString& provincia);

}  // namespace customers
