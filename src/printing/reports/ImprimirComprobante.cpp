/*
 * Prints one voucher as a list of steps over a shared TrabajoImpresion, each step leaving in it
 * what later ones read: kind, letter, printer, copies, destination word, report and formulas. The
 * order of the steps is therefore part of the logic. A step that answers false ends the run, which
 * is how an accounting voucher stops after its entries. ImprimeUnReporte hands over one report,
 * counts it, and marks the job as ended when the operator gives up after a failure.
 */
#include "printing/reports/ImprimirComprobante.h"

#include <vector>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "printing/reports/AsientoCpte.h"
#include "printing/reports/ConfigImpresora.h"
#include "printing/reports/ImpresoraComandas.h"
#include "printing/reports/TrabajoImpresion.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"

namespace printing {

namespace {

const QString kRutina = QStringLiteral("ImprimirComprobante");

// Whether V_TA_CPTE marks the type as one of `sistema`.
bool TipoDeSistema(const QString& tc, const char* sistema) {
  // `sistema` is written between the quotes as it stands, so it must be a literal without an
  // apostrophe; the type code goes through SQLValue.
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  return db.ExisteEnTabla(QStringLiteral("V_TA_CPTE"), QString(), QStringLiteral("Codigo"), nullptr, vb::Variant(8),
                          QStringLiteral("CODIGO=") + db.SQLValue(vb::Variant(tc)) +
                              QStringLiteral(" AND SISTEMA='") + QLatin1String(sistema) + QLatin1Char('\''));
}

// The destination code of a destination word when the caller leaves it to the type.
std::int16_t CodigoDestino(const QString& palabra) {
  // "Ninguno" shares the code of the screen. A word outside this list, such as "Selectivo" or a
  // kitchen printer's name, gives 0.
  const util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
  const QString p = vb::Trim(palabra);
  if (vb::IgualSinBlancos(p, "Pantalla") || vb::IgualSinBlancos(p, "Ninguno")) return imp.DestinoPantalla();
  if (vb::IgualSinBlancos(p, "Impresora")) return imp.DestinoImpresora();
  if (vb::IgualSinBlancos(p, "E-M@ail")) return imp.DestinoEMail();
  return 0;
}

bool EsFiscal(const QString& palabra) {
  // The colon is part of the test and the word must come first: "controlador fiscal: 1" matches,
  // "Controlador Fiscal" alone does not.
  return vb::Trim(palabra).startsWith(QStringLiteral("Controlador Fiscal:"), Qt::CaseInsensitive);
}

// Unlike the fiscal word, this one may stand anywhere in the text.
bool EsComandera(const QString& palabra) { return palabra.contains(QStringLiteral("Comandera"), Qt::CaseInsensitive); }

// The kitchen-order ticket of the voucher.
void ImprimeComanda(TrabajoImpresion& t) {
  ImpresoraComandas& comandas = ImpresoraComandas::Actual();
  // Types that begin with "PE" all go out as "PE", and the rest of the code survives only in the
  // flags: "PECO" sets the kitchen flag, "PEBA" and "PEBR" the bar flag, "PEC" neither.
  if (t.TC.left(2).compare(QStringLiteral("PE"), Qt::CaseInsensitive) == 0) {
    const bool cocina = vb::IgualSinBlancos(t.TC, "PECO");
    const bool barra = vb::IgualSinBlancos(t.TC, "PEBA") || vb::IgualSinBlancos(t.TC, "PEBR");
    comandas.ImprimeEnComandera(QStringLiteral("PE"), t.SucNroLetra, t.destinoDefault, cocina, barra);
  } else {
    comandas.ImprimeEnComandera(t.TC, t.SucNroLetra, t.destinoDefault, false, false);
  }
  // ImprimeEnComandera returns nothing, so the ticket counts as soon as it has been handed over.
  ++t.impresiones;
}

}  // namespace

void TrabajoImpresion::AgregaSeleccion(const QString& pieza) {
  // The blank test keeps a leading AND out: "A" and then "B" give "A AND B". Pieces are joined
  // without brackets, so one that holds an OR has to bring its own.
  FormulaSeleccion += (vb::Trim(FormulaSeleccion).isEmpty() ? QString() : QStringLiteral(" AND ")) + pieza;
}

void TrabajoImpresion::PideReporte(const QString& nombre, const QString& clavePuesto, const QString& id) {
  ReporteElegido = ModGlobal::NombreReporte(nombre, clavePuesto, ListaReportes, id);
}

void SeparaImpresora(const QString& texto, QString& nombre, QString& puerto) {
  // Only the first bar divides: "Caja | LPT1" gives "Caja" and "LPT1", and "A|B|C" gives the port
  // "B|C". Without a bar the port is emptied, not left as it came.
  const qsizetype barra = texto.indexOf(QLatin1Char('|'));
  nombre = vb::Trim(barra < 0 ? texto : texto.left(barra));
  puerto = barra < 0 ? QString() : vb::Trim(texto.mid(barra + 1));
}

int ImprimeComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                       const QString& Variante, QStringList& CamposOrden, QString& FormulaSeleccion,
                       const QStringList& FormulasReporte, std::int16_t& Destino, bool SoloTipo, const QString& Fecha,
                       const QString& Formulario, bool& EsContable, bool UnaCopia) {
  TrabajoImpresion t(TC, SucNroLetra, IdComplemento, Variante, CamposOrden, FormulaSeleccion, FormulasReporte, Destino,
                     SoloTipo, Fecha, Formulario, EsContable, UnaCopia);
  // The voucher's kind writes entry 0, so an empty list gets a blank entry for it first.
  if (CamposOrden.isEmpty()) CamposOrden.append(QString());
  util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // Each entry is the unit that Retry repeats, so it should hold work that can be run again from
  // its start. The lambdas capture by reference and run before this function returns, which lets a
  // later step see what an earlier one changed.
  const std::vector<data::Paso> pasos = {
      [&] {
        t.ReiniciaFormulas();
        return true;
      },
      // The accounting type, whatever the table says for "NCPE" and "RN".
      [&] {
        t.contable = TipoDeSistema(TC, "CONTABLE") || vb::IgualSinBlancos(TC, "NCPE") || vb::IgualSinBlancos(TC, "RN");
        // Set but not cleared here. The entries step below tests EsContable, not t.contable, so a
        // caller that passes it as true gets the entries print whatever the type.
        if (t.contable) EsContable = true;
        return true;
      },
      [&] {
        t.stock = TipoDeSistema(TC, "STOCK");
        return true;
      },
      // An accounting voucher prints its entries and nothing else.
      [&] {
        if (!EsContable) return true;
        // Whatever the operator answers to a failure, the voucher itself is not printed.
        data::CorrerPaso(
            [&] {
              ModGlobal::ImprimeAsientoCpte(TC, SucNroLetra, Fecha,
                                            vb::Trim(Formulario).compare(QStringLiteral("Asientos con Centro de Costo"),
                                                                         Qt::CaseInsensitive) == 0);
              // Reached only when the entries print came back without an error.
              ++t.impresiones;
              return true;
            },
            ModGlobal::ManejadorError(kRutina));
        return false;
      },
      [&] {
        FormulasEmpresa(t);
        return true;
      },
      [&] {
        // The letter has to be known before the next step, because the printer configuration is
        // looked up by type and letter.
        t.letra = voucher::ClaveComprobante::DeTexto(SucNroLetra).Letra();
        return true;
      },
      // The printer configuration of the type (a kitchen order "PEC" reads that of "PE").
      [&] {
        // lineas and usuario only receive answers of the call below; this command does not use
        // them.
        std::int16_t lineas = 0;
        QString usuario;
        ModGlobal::ObtieneImpresoraComprobante(vb::IgualSinBlancos(TC, "PEC") ? QStringLiteral("PE") : TC, t.letra, t.impresora,
                                               t.copias, lineas, t.destinoDefault, usuario);
        return true;
      },
      // An electronic voucher prints the configured number of electronic copies.
      [&] {
        const QString condicion = QStringLiteral(" TC=") + db.SQLValue(vb::Variant(TC)) +
                                  QStringLiteral(" AND IDCOMPROBANTE=") +
                                  db.SQLValue(vb::Variant(SucNroLetra));
        if (db.ExisteEnTabla(QStringLiteral("V_MV_CPTE_ELECTRONICOS"), QString(), QStringLiteral("Codigo"), nullptr,
                             vb::Variant(8), condicion)) {
          const vb::Currency copias = util::ConversorValores::TextoAImporte(ModGlobal::Cfg(QStringLiteral("copias_efactura")));
          // Raw() counts in units of kScale, so the division gives whole copies and drops a
          // fraction: a value of 2.5 leaves 2, and 0.5 leaves 0, which the next line raises to 1.
          t.copias = static_cast<std::int16_t>(copias.Raw() / vb::Currency::kScale);
          if (t.copias == 0) t.copias = 1;
          t.electronico = true;
        }
        return true;
      },
      [&] {
        // Comes after both steps that set the copies, the type's configuration and the electronic
        // setting, so it overrides either.
        if (UnaCopia) t.copias = 1;
        return true;
      },
      [&] {
        SeleccionYReporte(t);
        return true;
      },
      [&] {
        if (vb::IgualSinBlancos(TC, "FC") || vb::IgualSinBlancos(TC, "FP")) PieDePagoFactura(t);
        return true;
      },
      // The hand-over to the report printer.
      [&] {
        // The list has to be complete here: the steps that prepare the formulas have all had their
        // turn.
        imp.AsignaFormulas(t.ListaFormulas);
        return true;
      },
      [&] {
        // Reads the destination word, so this step must stay behind the one that fetches the
        // printer configuration.
        if (Destino == -1) Destino = CodigoDestino(t.destinoDefault);
        if (Destino == -1) Destino = 0;
        imp.SetDestino(Destino);
        return true;
      },
      [&] { return imp.Destino() != imp.DestinoImpresora() || VerificaImpresora(t, t.impresora); },
      [&] {
        // A configuration that gives no number of copies still prints one.
        if (t.copias == 0) t.copias = 1;
        return true;
      },
      // The destination word decides the road.
      [&] {
        const QString& palabra = t.destinoDefault;
        // Nothing is printed for this word; the run goes on to the closing step.
        if (vb::IgualSinBlancos(palabra, "Selectivo")) return true;
        if (EsFiscal(palabra) &&
            // For the deferred-reports program (its executable name the installation's setting,
            // as every road that starts it names it) the fiscal word is not special.
            ModGlobal::NombreEjecutable().compare(ModGlobal::Estado().Instalacion.EjecutableInformesDiferidos,
                                                  Qt::CaseInsensitive) != 0)
          return true;
        // The ticket takes the place of the report, and Formulario is not looked at.
        if (EsComandera(palabra)) {
          ImprimeComanda(t);
          return true;
        }
        const QString formulario = vb::Trim(Formulario);
        if (formulario.isEmpty() || vb::IgualSinBlancos(formulario, "Todos")) {
          ImprimeCopias(t);
        } else {
          ImprimeFormulario(t);
        }
        // When a failure has ended the job, false also skips the closing TerminaImpresion step.
        return !t.terminado;
      },
      [&] {
        std::int16_t numero = 30;
        imp.TerminaImpresion(numero);
        return true;
      },
  };
  ModGlobal::CorrerRutina(kRutina, pasos);
  // The count covers what was handed over even when the run ended early.
  return t.impresiones;
}

bool ImprimeUnReporte(TrabajoImpresion& t, const QString& archivo, const QStringList& formulas, const QString& sub1,
                      const QString& sub2, const QString& sub3) {
  util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
  // The connection text goes along as the report's connection; the renderer reads through the
  // open main connection and never shows, logs or writes the text.
  const bool seguir = data::CorrerPaso(
      [&] {
        imp.ImprimeReporte(archivo, t.CamposOrden, t.FormulaSeleccion, ModGlobal::Estado().ConexionDSN, formulas, sub1,
                           sub2, sub3);
        // Counted inside the step and after the print, so a failed try adds nothing and a
        // successful retry adds one.
        ++t.impresiones;
        return true;
      },
      ModGlobal::ManejadorError(kRutina));
  // Ignore lets the job go on with this report uncounted; the other answers leave the mark by
  // which the command stops.
  if (!seguir) t.terminado = true;
  return seguir;
}

}  // namespace printing

namespace ModGlobal {

void ImprimirComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                         const QString& Variante, QStringList& CamposOrden, QString& FormulaSeleccion,
                         const QStringList& FormulasReporte, std::int16_t& Destino, bool SoloTipo,
                         const QString& Fecha, const QString& Formulario, bool& EsContable, bool UnaCopia) {
  // This entry point has no result, so the count of prints is dropped.
  printing::ImprimeComprobante(TC, SucNroLetra, IdComplemento, Variante, CamposOrden, FormulaSeleccion,
                               FormulasReporte, Destino, SoloTipo, Fecha, Formulario, EsContable, UnaCopia);
}

}  // namespace ModGlobal
