#include "printing/printdata/DatosImpresion.h"

#include <QDateTime>

#include "data/DB_Dll.h"
#include "platform/util/ArchivoErrores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"

namespace printing {

namespace {

void AnotaFalla(const DatosImpresion& d, const QString& sentencia) {
  try {
    const auto& errores = d.Db->gCnn.Errors();
    const QString motivo = errores.Count() > 0 ? errores.Item(0).Description() : QString();
    const QDateTime ahora = vb::Clock::Actual().Now();
    const QString linea = ahora.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" ") +
                          ahora.toString(QStringLiteral("HH:mm:ss")) +
                          QStringLiteral(" Rutina: GeneraAuxiliarComprobantes Mensaje Fila de impresion no grabada (") +
                          vb::Trim(d.TC) + QStringLiteral(" ") + d.IdComprobante + QStringLiteral(" ") +
                          d.IdComplemento + QStringLiteral("): ") + vb::Trim(motivo) + QStringLiteral(" - ") +
                          sentencia.left(400) + QStringLiteral("\r\n");
    util::AgregaArchivoErrores(d.Db->RutaArchivoErrores(), vb::ToWindows1252(linea));
  } catch (const std::exception&) {
    // An error file that cannot be written loses its line; the build goes on.
  }
}

}  // namespace

QString Literal(const DatosImpresion& d, const QString& texto) { return d.Db->SQLValue(vb::Variant(texto)); }

QString LiteralNumero(const DatosImpresion& d, const QString& numero) {
  return d.Db->SQLValue(vb::Variant(numero), QStringLiteral("@"));
}

bool ClaveSI(const QString& clave, Recorte recorte) {
  const QString valor = ModGlobal::Cfg(clave);
  return recorte == Recorte::Blancos ? vb::IgualSinBlancos(valor, "SI") : vb::Igual(valor, "SI");
}

bool EjecutaFilaImpresion(const DatosImpresion& d, const QString& sentencia) {
  if (!d.Db) return false;
  long filas = 0;
  QString sql = sentencia;
  d.Db->EjecutaConsultaSQL(sql, filas);
  if (d.Db->gCnn.Errors().Count() == 0) return true;
  if (d.EnTransaccion) {
    d.FalloEnTransaccion = true;
  } else {
    AnotaFalla(d, sentencia);
  }
  return false;
}

void AgregaTituloSeccion(const DatosImpresion& d, const QString& titulo) {
  const int posicion = d.LineasSeparacion / 2;
  const QString cabeza = QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario,TC,IdComprobante,IdComplemento,Tipo");
  if (!d.Db) return;
  const auto Texto = [&](const QString& s) { return d.Db->SQLValue(vb::Variant(s)); };
  const QString valores = Texto(d.ClaveAuxiliar) + QStringLiteral(",") + Texto(d.TC) + QStringLiteral(",") +
                          Texto(d.IdComprobante) + QStringLiteral(",") + Texto(d.IdComplemento);
  int indice = 0;
  do {
    if (indice == posicion) {
      EjecutaFilaImpresion(d, cabeza + QStringLiteral(",Seccion) VALUES (") + valores + QStringLiteral(",'M',") +
                                  Texto(titulo) + QStringLiteral(")"));
    } else {
      EjecutaFilaImpresion(d, cabeza + QStringLiteral(") VALUES (") + valores + QStringLiteral(",'3')"));
    }
    ++indice;
  } while (indice < d.LineasSeparacion);
}

}  // namespace printing
