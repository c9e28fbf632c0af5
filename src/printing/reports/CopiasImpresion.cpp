// The prints of a voucher's copies: the printer check of the configured printer, the copy loop
// (copy i prints entry i of the report files, entry 4 for every later copy, with its copy label;
// the screen shows one form once) and the print of one report file the caller names.
#include <QFileInfo>

#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "printing/reports/Impresoras.h"
#include "printing/reports/TrabajoImpresion.h"
#include "session/Configuracion.h"

namespace printing {

namespace {

// Types the copy loop prints with the RP_CPTESER and RP_CpteObs arguments. The loop tests this
// list before the whole-report variants, so a type named here wins over t.Variante.
const QStringList kComprasCopias = {"RMC", "OC", "FCC", "NCCP", "NCC", "LNCC", "NDC", "LNDC", "FPC"};
// The same choice for ImprimeFormulario. The two lists are separate: a type added to one is not
// thereby added to the other.
const QStringList kComprasFormulario = {"RMC", "OC", "FCC", "NCC", "LNCC", "LNDC", "NDC", "FPC"};
// Variants that print t.ReporteElegido instead of the entry of the report list, which is why the
// copy loop does not ask for that entry's file to exist.
const QStringList kVariantesCompletas = {"RETIGAN", "RETIBR", "RETIVA", "RETSUSS", "STK5CLIENTE"};

QString PreguntaImpresora(const QString& nombre) {
  return QStringList{QStringLiteral("La impresora configurada para este comprobante no esta disponible:"), nombre,
                     QString(),
                     QStringLiteral("Debe reconfigurarse desde Utilidades > Configuracion de impresion de comprobantes "
                                    "(lo debe hacer un administrador)."),
                     QString(), QStringLiteral("Si = Reintentar"), QStringLiteral("No = Ver el comprobante en pantalla"),
                     QStringLiteral("Cancelar = No imprimir")}
      .join(QStringLiteral("\r\n"));
}

// Whether the form exists; when it does not, the operator is told.
bool ExisteFormulario(const QString& archivo) {
  // The blanks around the name are dropped for the test only; the message shows the name as it was
  // configured.
  const QString a = vb::Trim(archivo);
  if (!a.isEmpty() && QFileInfo(a).isFile()) return true;
  ui::Operador::Actual().MsgBox(QStringLiteral("No se encuentra el Formulario ") + archivo, ui::vbInformation + ui::vbOKOnly,
                                QStringLiteral("Atencion"));
  return false;
}

QString Etiqueta(int copia) {
  // Every copy from the third on is "TRIPLICADO": five copies read ORIGINAL, DUPLICADO and then
  // TRIPLICADO three times.
  return copia == 1 ? QStringLiteral("ORIGINAL") : copia == 2 ? QStringLiteral("DUPLICADO") : QStringLiteral("TRIPLICADO");
}

// The header of the electronic forms, with the copy label in its fifth position.
QStringList EncabezadoElectronico(const TrabajoImpresion& t) {
  // The names on the left are slots of the form and do not describe their content: "Localidad"
  // carries the gross income number and "CodigoPostal" the copy label. The label is read from the
  // job, so EtiquetaCopia has to be set before this call.
  return {QStringLiteral("NombreEmpresa='") + t.empresaNombre + QLatin1Char('\''),
          QStringLiteral("Localidad='Ingresos Brutos: ") + t.empresaIngresosBrutos + QLatin1Char('\''),
          QStringLiteral("Direccion='Inicio de Actividades: ") + t.empresaInicio + QLatin1Char('\''),
          QStringLiteral("Encabezado='") + t.empresaDomicilio + QLatin1Char('\''),
          QStringLiteral("CodigoPostal='") + t.EtiquetaCopia + QLatin1Char('\'')};
}

// The company header of the third-party work and commission settlement reports.
QStringList EncabezadoTerceros(const TrabajoImpresion& t) {
  // TextosDomicilio is filled by FormulasEmpresa, which must have run on the job before; its
  // address texts follow the company name in the list.
  return QStringList{QStringLiteral("Empresa='") + ModGlobal::Cfg(QStringLiteral("Nombre")) + QLatin1Char('\'')} +
         t.TextosDomicilio;
}

}  // namespace

// Loops until the printer is found or the operator gives up. Yes searches again, No turns the
// shared destination to the screen and still returns true so that printing goes on, and any other
// answer returns false with the report printer's settings untouched.
bool VerificaImpresora(TrabajoImpresion& t, const QString& impresora) {
  (void)t;
  util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
  QString nombre, puerto;
  SeparaImpresora(impresora, nombre, puerto);
  for (;;) {
    QString instalada;
    // Each attempt starts again from the configured port, so whatever a failed search left in this
    // variable is not carried into the next one.
    QString puertoInstalada = puerto;
    if (ModGlobal::BuscaImpresora(nombre, instalada, puertoInstalada)) {
      nombre = instalada;
      puerto = puertoInstalada;
      break;
    }
    const int r = ui::Operador::Actual().MsgBox(PreguntaImpresora(nombre), ui::vbYesNoCancel + ui::vbExclamation,
                                                QStringLiteral("No se pudo imprimir el comprobante"));
    if (r == ui::vbYes) continue;
    if (r == ui::vbNo) {
      // The new destination outlives this call: ImprimeCopias compares the destination again for
      // each copy, so the remaining copies follow the screen rules and the question is not
      // repeated.
      imp.SetDestino(imp.DestinoPantalla());
      nombre.clear();
      puerto.clear();
      break;
    }
    return false;
  }
  imp.SetImpresoraDispositivo(nombre);
  imp.SetImpresoraNombre(nombre);
  imp.SetImpresoraPuerto(puerto);
  return true;
}

void ImprimeCopias(TrabajoImpresion& t) {
  util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
  const int copias = t.copias;
  // The index is raised before it is used, so copy 1 takes entry 1 and entry 0 is not printed.
  // With six copies the entries are 1, 2, 3, 4, 4, 4, and the list has to reach as far as the
  // copies need.
  t.IndiceReporte = 0;
  const bool terceros = vb::IgualSinBlancos(t.TC, "T3") || vb::IgualSinBlancos(t.TC, "LQ");
  const bool completa = util::ConversorValores::EstaEnLista(t.Variante, kVariantesCompletas);
  for (int copia = 1; copia <= copias && !t.terminado; ++copia) {
    if (imp.Destino() == imp.DestinoImpresora() && !VerificaImpresora(t, t.impresora)) {
      t.terminado = true;
      return;
    }
    if (t.IndiceReporte < 4) ++t.IndiceReporte;
    const QString reporte = t.ListaReportes[t.IndiceReporte];
    if (terceros) {
      // A missing form costs only its own copy, since the operator was told and the loop goes on;
      // a report that returns false ends all the copies.
      if (ExisteFormulario(reporte) && !ImprimeUnReporte(t, reporte, EncabezadoTerceros(t))) return;
    } else if (completa || ExisteFormulario(reporte)) {
      // Read after the printer check, which may just have changed the destination to the screen.
      // Consecutive copies with the same form are then shown once, while on a printer each one is
      // printed.
      const bool repetida = imp.Destino() == imp.DestinoPantalla() && !t.UltimoReporte.isEmpty() &&
                            t.UltimoReporte.compare(reporte, Qt::CaseInsensitive) == 0;
      if (!repetida) {
        bool seguir = true;
        // The order of these branches decides: purchase types come first, then whole-report
        // variants, then payment orders, and only the remaining types receive a copy label.
        if (util::ConversorValores::EstaEnLista(t.TC, kComprasCopias)) {
          seguir = ImprimeUnReporte(t, reporte, {}, QStringLiteral("RP_CPTESER"), QString(), QStringLiteral("RP_CpteObs"));
        } else if (completa) {
          seguir = ImprimeUnReporte(t, t.ReporteElegido, {});
        } else if (QString(t.TC).remove(QLatin1Char(' ')).compare(QStringLiteral("OPG"), Qt::CaseInsensitive) == 0 ||
                   QString(t.TC).remove(QLatin1Char(' ')).compare(QStringLiteral("PG"), Qt::CaseInsensitive) == 0) {
          // Only "SI", in either letter case, asks for the OPGSR argument; a blank or different
          // setting prints the payment without it.
          const bool sub =
              vb::Trim(ModGlobal::Cfg(QStringLiteral("ImpresionPagosConSubReporte"))).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
          seguir = ImprimeUnReporte(t, reporte, {}, sub ? QStringLiteral("OPGSR") : QString());
        } else if (!vb::IgualSinBlancos(t.TC, "OP") && t.electronico) {
          t.EtiquetaCopia = Etiqueta(copia);
          seguir = ImprimeUnReporte(t, reporte, EncabezadoElectronico(t));
        } else if (!vb::IgualSinBlancos(t.TC, "OP")) {
          t.EtiquetaCopia = Etiqueta(copia);
          seguir = ImprimeUnReporte(t, reporte,
                                    {QString(), QString(), QString(), QStringLiteral("Encabezado = '") + t.EtiquetaCopia + QLatin1Char('\'')});
          // Follows each printed copy of this type, not the whole run, and is left out when the
          // copy itself returned false.
          if (seguir && vb::IgualSinBlancos(t.TC, "NP")) ImprimeReglasRubro(t);
        } else {
          seguir = ImprimeUnReporte(t, reporte, {}, QStringLiteral("opSub"));
        }
        if (!seguir || t.terminado) return;
      }
    }
    t.UltimoReporte = t.ListaReportes[t.IndiceReporte];
  }
}

void ImprimeFormulario(TrabajoImpresion& t) {
  const QString& archivo = t.Formulario;
  // This test comes before the choice of report, so even a variant that prints t.ReporteElegido
  // needs an existing t.Formulario here, unlike in the copy loop.
  if (!QFileInfo(vb::Trim(archivo)).isFile()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No se encuentra el Formulario ") + archivo,
                                  ui::vbInformation + ui::vbOKOnly, QStringLiteral("Atencion"));
    return;
  }
  if (vb::IgualSinBlancos(t.TC, "T3") || vb::IgualSinBlancos(t.TC, "LQ")) {
    ImprimeUnReporte(t, archivo, EncabezadoTerceros(t));
  } else if (util::ConversorValores::EstaEnLista(t.TC, kComprasFormulario)) {
    ImprimeUnReporte(t, archivo, {}, QStringLiteral("RP_CPTESER"), QString(), QStringLiteral("RP_CpteObs"));
  } else if (util::ConversorValores::EstaEnLista(t.Variante, kVariantesCompletas)) {
    // A whole-report variant prints its own report here as in the copy loop.
    ImprimeUnReporte(t, t.ReporteElegido, {});
  } else if (t.electronico) {
    // A form printed by name is not a numbered copy. Clearing the label keeps one left by
    // ImprimeCopias out of the header, which then carries CodigoPostal=''.
    t.EtiquetaCopia.clear();
    ImprimeUnReporte(t, archivo, EncabezadoElectronico(t));
  } else {
    ImprimeUnReporte(t, archivo, {});
  }
}

}  // namespace printing
