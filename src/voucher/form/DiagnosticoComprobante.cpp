// Two diagnostic writers about the voucher being entered in a window, each appending one line to
// a Windows-1252 text file in the workstation's data folder: the control file "CtCptes.xls"
// (tab-separated, for a spreadsheet) and the event log "EVENTVSC.LOG" (items in print zones of
// 14 characters). Both are best effort: a file that cannot be written leaves no line and no
// message.
#include <QFile>
#include <algorithm>
#include <functional>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "common/sql/Formatos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Sistema.h"
#include "platform/util/Rutas.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "session/ModGlobal.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/DiagnosticoComprobante.h"
#include "voucher/form/VentanaComprobante.h"

namespace voucher {

namespace {

constexpr int kZona = 14;

// Appends the line and CR LF to the file of the data folder.
void Anexa(const QString& archivo, const QString& linea) {
  QFile f(util::CarpetaConBarra(util::CarpetaDatos()) + archivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  f.write(vb::ToWindows1252(linea + QStringLiteral("\r\n")));
}

}  // namespace

void ControlCptes(VentanaComprobante& v, const QString& Mensaje) {
  // Each field on its own: one that cannot be read is left empty.
  QStringList campos;
  const auto agrega = [&](const std::function<QString()>& f) {
    QString valor;
    data::IgnoraErrores([&] { valor = f(); });
    campos << valor;
  };
  agrega([] { return maestros::Principal().gUsuario; });
  agrega([&] { return v.TextoCampo(QStringLiteral("FECHA")); });
  agrega([&] { return v.FNTC(); });
  agrega([&] { return v.TextoCampo(QStringLiteral("SUCURSAL")); });
  agrega([&] { return v.TextoCampo(QStringLiteral("NUMERO")); });
  agrega([&] { return v.TextoCampo(QStringLiteral("LETRA")); });
  agrega([&] { return vb::CStr(vb::Variant(v.Totales().mTotal)); });
  agrega([] { return vb::CStr(vb::Variant(vb::Now())); });
  campos << Mensaje;
  data::IgnoraErrores([&] { Anexa(QStringLiteral("CtCptes.xls"), campos.join(QLatin1Char('\t'))); });
}

void RegistraEventosVsC(VentanaComprobante& v, const QString& Mensaje) {
  QString linea;
  // Each item starts at the next print zone; one that reaches into a zone pushes the next item
  // to the zone after it.
  const auto zona = [&](const QString& item) {
    const int inicio = static_cast<int>(linea.size());
    linea += item;
    const int fin = static_cast<int>(linea.size());
    const int siguiente = std::max(inicio + kZona, (fin + kZona - 1) / kZona * kZona);
    linea += QString(siguiente - fin, QLatin1Char(' '));
  };
  data::IgnoraErrores([&] {
    zona(vb::Format(vb::Variant(vb::Now()), ModGlobal::FmtFechaHora()));
    zona(ModGlobal::NombreEjecutable());
    zona(v.Comprobante.TCActual + QLatin1Char(' ') + v.Comprobante.IdComprobanteActual);
    linea += Mensaje;
    Anexa(QStringLiteral("EVENTVSC.LOG"), linea);
  });
}

}  // namespace voucher
