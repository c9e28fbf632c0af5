// The jobs FrmMvVentas starts in: the voucher-type list CmbTC, the voucher types the start
// parameter fixes, and the start-parameter routine with its equipment-reception modification (the
// start modes themselves are read by voucher/form/LecturaInicio.h).
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QSignalBlocker>
#include <optional>

#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "session/Rendimiento.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"

namespace voucher {

using namespace inicio;
using vb::Igual;

namespace {

// The voucher types and their books, read once (one query serves the book tests and the walk of
// the other sales types): per code (trimmed, upper case) whether some book has letters (book test
// A) and whether its first book has them (book test B); and, in the order of their description,
// the sales types of either side with their code and description.
struct Libros {
  // Both are keyed by the upper-case code, so A and B must upper-case what they are asked for. A
  // code that is not in the table yields false, the default of QHash::value.
  QHash<QString, bool> alguno, primero;
  // Lowest book number met so far for each code. LeeLibros compares against it to decide which row
  // counts as the first book; nothing outside that loop reads it.
  QHash<QString, int> talonario;
  // One entry per qualifying row, in query order, with the code trimmed but left in its stored
  // case. Readers have to compare it without regard to case.
  std::vector<std::pair<QString, QString>> ventas;  // code, description
  bool A(const QString& c) const { return alguno.value(c.toUpper()); }
  bool B(const QString& c) const { return primero.value(c.toUpper()); }
};

// Reads the whole table in one pass. If the query does not open, the result is empty: A and B then
// answer false for every code, and only the entries that need no book can still be offered.
Libros LeeLibros() {
  Libros l;
  ado::Recordset rs;
  // The description order is what the operator sees for the other sales types. Book numbers are
  // therefore sorted only within one description, and the loop has to work out the lowest number
  // per code itself.
  Db().AbrirRecordset(QStringLiteral("Select * from vt_ta_cpte order by descripcion, talonario"), rs);
  if (rs.State() != ado::adStateOpen) return l;
  auto texto = [&](const char* c) { return vb::Trim(util::TextoCampo(rs.Fields(QString::fromLatin1(c)).Value())); };
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString codigo = texto("CODIGO");
    const QString clave = codigo.toUpper();
    const bool letras = !texto("LETRAS").isEmpty();
    // Val takes the leading number of the text, so a book with a blank or non-numeric number
    // counts as 0.
    const int talonario = static_cast<int>(vb::Val(texto("TALONARIO")));
    // Keeps the letters flag of the lowest-numbered book. With book 3 (letters) read before book 1
    // (no letters), primero goes from true to false while alguno stays true, so A passes and B
    // fails. On equal numbers the row read first stays.
    if (!l.talonario.contains(clave) || talonario < l.talonario.value(clave)) {
      l.talonario[clave] = talonario;
      l.primero[clave] = letras;
    }
    // Accumulates with "or", so one book with letters is enough and a later book without them
    // cannot undo it.
    l.alguno[clave] = l.alguno.value(clave) || letras;
    const QString debeHaber = texto("DEBEHABER");
    if (Igual(texto("SISTEMA"), QStringLiteral("ventas")) &&
        (Igual(debeHaber, QStringLiteral("D")) || Igual(debeHaber, QStringLiteral("H"))))
      l.ventas.emplace_back(codigo, texto("DESCRIPCION"));
  }
  Db().CierraRecordset(rs);
  return l;
}

// Relies on an entry's text ending in its code within the last four characters: an ending of "
// TK" gives "TK" and an ending of "TKFC" gives "TKFC". A longer code would come back cut.
QString CodigoDeEntrada(const QString& entrada) { return vb::Trim(entrada.right(4)); }

}  // namespace

// ---- the voucher-type list ---------------------------------------------------------------------

void ArranqueVentana::ArmaComprobantes() {
  // Fills CmbTC in a fixed order: the types of the start mode, then tickets, then electronic
  // types, and last the initial selection. The order matters because the selection partly goes by
  // position.
  EstadoInicio& m = w.Inicio;
  session::EstadoModGlobal& s = ModGlobal::Estado();
  MuestraEstadoCarga(QStringLiteral("Armando comprobantes disponibles..."));
  float t = ModGlobal::Timer();
  // Logs the time since the previous call and restarts the clock, so each figure covers only its
  // own stretch. A step added between two calls is counted in the later one.
  auto tramo = [&](const char* paso) {
    w.RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load tramo ArmadoCptes ") + QString::fromLatin1(paso), t);
    t = ModGlobal::Timer();
  };
  // Filled without its selection events; the chosen entry's handling runs once, at the end.
  std::optional<QSignalBlocker> sinClick(std::in_place, w.CmbTC);
  w.CmbTC->clear();
  const Libros libros = LeeLibros();

  // The first flag that is set wins, so the order of these branches decides the result when
  // several flags are on.
  if (m.EsSoloRemitos) {
    // Started for transport delivery notes: the type that keeps that mode (choosing the plain
    // "Remito" would leave it at once).
    if (m.EsRemitoTR)
      w.AgregaTC(QStringLiteral("Remito p/Transporte"), QStringLiteral("RM-O"));
    else if (CfgSi(QStringLiteral("UsaRemitoTransporte")))
      w.AgregaTC(QStringLiteral("Remito Transporte"), QStringLiteral("RM-T"));
    else
      w.AgregaTC(QStringLiteral("Remito"), QStringLiteral("RM"));
  } else if (m.EsSoloNotasPedido) {
    // This mode has no other source of entries: tickets and electronic types exclude it further
    // down. Without a lettered first book for NP the list stays empty and ends in error 381. The
    // quotation branch below behaves the same way for PR.
    if (libros.B(QStringLiteral("NP"))) w.AgregaTC(QStringLiteral("Nota de Pedidos"), QStringLiteral("NP"));
  } else if (m.EsModificacionPresupuestos) {
    if (libros.B(QStringLiteral("PR"))) w.AgregaTC(QStringLiteral("Presupuestos"), QStringLiteral("PR"));
  } else if (m.EsSoloNotasPedidoCD) {
    w.AgregaTC(QStringLiteral("Nota de Pedidos"), QStringLiteral("NP"));
  } else if (m.EsRemitoTransferencia) {
    // Set only after the chain has passed its own test of this flag, so this mode gets RM and not
    // NP. The flag lives in the window's state and stays on after this method.
    m.EsSoloNotasPedidoCD = true;
    w.AgregaTC(QStringLiteral("Remito"), QStringLiteral("RM"));
  } else if (!m.EsDebitosProveedores) {
    // FC, RM, NC and ND are offered when any of their books has letters; REC, NP, PR, FP and NCFP
    // depend on their first book.
    const bool fc = libros.A(QStringLiteral("FC")), rm = libros.A(QStringLiteral("RM"));
    if (fc) w.AgregaTC(QStringLiteral("Factura"), QStringLiteral("FC"));
    if (fc) w.AgregaTC(QStringLiteral("Factura Contado"), QStringLiteral("FC-C"));
    if (fc && CfgSi(QStringLiteral("UsaFacturaProformaAnticipo"))) w.AgregaTC(QStringLiteral("Factura de Anticipo"), QStringLiteral("FC-A"));
    if (CfgSi(QStringLiteral("UsaFacturaYRemito"))) {
      // The combined entry is either a kind of delivery note (RM-F) or a kind of invoice (FC-R),
      // and each needs the books of its own base type. The two conditions exclude each other, so
      // at most one is added.
      if (s.Maderera && rm) w.AgregaTC(QStringLiteral("Factura y Remito"), QStringLiteral("RM-F"));
      if (!s.Maderera && fc) w.AgregaTC(QStringLiteral("Factura y Remito"), QStringLiteral("FC-R"));
    }
    if (libros.A(QStringLiteral("NC"))) w.AgregaTC(QStringLiteral("Nota de Credito"), QStringLiteral("NC"));
    if (libros.A(QStringLiteral("ND"))) w.AgregaTC(QStringLiteral("Nota de Debito"), QStringLiteral("ND"));
    if (libros.B(QStringLiteral("REC"))) w.AgregaTC(QStringLiteral("Recepcion de Equipo"), QStringLiteral("REC"));
    if (rm && CfgSi(QStringLiteral("UsaRemitoTransporte"))) w.AgregaTC(QStringLiteral("Remito Transporte"), QStringLiteral("RM-T"));
    if (rm) w.AgregaTC(QStringLiteral("Remito"), QStringLiteral("RM"));
    if (rm && CfgSi(QStringLiteral("UsaRemitoContado"))) w.AgregaTC(QStringLiteral("Remito Contado"), QStringLiteral("RM-C"));
    if (rm) w.AgregaTC(QStringLiteral("Remito p/Transporte"), QStringLiteral("RM-O"));
    if (libros.B(QStringLiteral("NP"))) w.AgregaTC(QStringLiteral("Nota de Pedidos"), QStringLiteral("NP"));
    if (libros.B(QStringLiteral("PR"))) w.AgregaTC(QStringLiteral("Presupuestos"), QStringLiteral("PR"));
    // The cash proforma sits inside this test, so its own setting has no effect unless proformas
    // are in use and FP has a lettered first book.
    if (s.UsaFacturaProforma && libros.B(QStringLiteral("FP"))) {
      w.AgregaTC(QStringLiteral("Factura Proforma"), QStringLiteral("FP"));
      if (CfgSi(QStringLiteral("UsaFacturaProformaContado")))
        w.AgregaTC(QStringLiteral("Factura Proforma Contado"), QStringLiteral("FP-C"));
    }
    if (s.UsaFacturaProforma && libros.B(QStringLiteral("NCFP")))
      w.AgregaTC(QStringLiteral("Nota de Credito Proforma"), QStringLiteral("NCFP"));
    // Has the same code as the plain invoice, so the code alone does not tell these two entries
    // apart; only the caption does.
    if (fc) w.AgregaTC(QStringLiteral("Factura por Cuenta y Orden"), QStringLiteral("FC"));
    tramo("comprobantes base");

    // The other sales types, by description.
    static const QStringList kPropios = {"FC", "NC", "ND", "REC", "NCFP", "FP", "NP", "RM",
                                         "TKFC", "TK", "PR", "CBFP", "CB", "CBCT", "GF", "DBC"};
    tramo("consulta vt_ta_cpte");
    for (const auto& [codigo, descripcion] : libros.ventas) {
      // Types named in kPropios are skipped even if the tests above did not offer them. An RM
      // without lettered books, for example, does not come back through this loop.
      if (kPropios.contains(codigo, Qt::CaseInsensitive)) continue;
      // Cut to four characters, the width CodigoDeEntrada reads back.
      w.AgregaTC(descripcion, codigo.left(4));
    }
    tramo("recorrer vt_ta_cpte");
  } else {
    w.AgregaTC(QStringLiteral("Debito al Proveedor"), QStringLiteral("ND"));
  }

  // The stock switches and the fiscal printer (after the list, before the ticket types).
  m.NoFacturaSinStock = CfgSi(QStringLiteral("NoFacturaSinStock"));
  m.StockSegunOrigen = true;
  // Has to be known before the ticket test and the choice of the initial entry, which both read
  // it.
  m.TieneImpresoraFiscal = ServiciosInicio::Actual().HayImpresoraFiscal();
  tramo("LeerConfigPF");

  // Tickets: only under another executable name, with a fiscal printer.
  if (!Igual(s.NombreEjecutable, QStringLiteral("QX_CARGAVTA")) && m.TieneImpresoraFiscal && !m.EsSoloRemitos &&
      !m.EsDebitosProveedores && !m.EsRemitoTransferencia && !m.EsSoloNotasPedido && !m.EsModificacionPresupuestos) {
    if (libros.B(QStringLiteral("TK"))) w.AgregaTC(QStringLiteral("Ticket"), QStringLiteral("TK"));
    if (libros.B(QStringLiteral("TKFC"))) w.AgregaTC(QStringLiteral("Ticket Factura"), QStringLiteral("TKFC"));
  }
  tramo("controlador fiscal");

  // Electronic types.
  const bool fe = CfgSi(QStringLiteral("USAFCELECTRONICA"));
  // The full electronic set is for the general start only. Supplier debits are shut out here and
  // get the electronic debit note alone from the branch below.
  if (fe && !m.EsSoloRemitos && !m.EsSoloNotasPedido && !m.EsModificacionPresupuestos && !m.EsDebitosProveedores &&
      !m.EsRemitoTransferencia && !m.EsSoloNotasPedidoCD) {
    AgregaTiposElectronicos();
  } else if (fe && m.EsDebitosProveedores) {
    w.AgregaTC(QStringLiteral("E-Nota de Debito"), QStringLiteral("END"));
  }
  tramo("electronica");

  // The first selection (its selection handling runs); an empty list cannot be selected.
  int indice = 0;
  if (CfgSi(QStringLiteral("PrimeroFacturaContado"))) {
    if (!m.TieneImpresoraFiscal || m.EsSoloRemitos || m.EsRemitoTransferencia) {
      // Goes by position: in the general list with lettered FC books, entry 0 is "Factura" and
      // entry 1 is "Factura Contado". An entry inserted before them would change the default. A
      // list with a single entry falls back to 0.
      indice = w.CmbTC->count() >= 2 ? 1 : 0;
    } else {
      // Both start at 0, so a ticket type missing from the list leads to the first entry. That
      // happens under the executable name that gets no tickets even with a fiscal printer.
      int tk = 0, tkfc = 0;
      for (int i = 0; i < w.CmbTC->count(); ++i) {
        const QString c = CodigoDeEntrada(w.CmbTC->itemText(i));
        if (Igual(c, QStringLiteral("TK"))) tk = i;
        if (Igual(c, QStringLiteral("TKFC"))) tkfc = i;
      }
      indice = libros.B(QStringLiteral("TK")) ? tk : tkfc;
    }
  }
  if (w.CmbTC->count() == 0)
    vb::Raise(381, QStringLiteral("CmbTC"), QStringLiteral("Indice de la matriz de propiedades no valido"));
  // Qt selects entry 0 by itself when the first item enters an empty combo. Going to -1 while
  // signals are still blocked makes the next selection a real change; otherwise choosing index 0
  // would emit nothing and its handling would not run.
  w.CmbTC->setCurrentIndex(-1);
  // Signals must be back on before the final selection, the one whose handling is wanted.
  sinClick.reset();
  w.CmbTC->setCurrentIndex(indice);
  tramo("PrimeroFacturaContado");
}

// ---- the voucher types the start parameter fixes (after the status bar) ----------------------

void ArranqueVentana::TiposFijadosPorParametro() {
  // Replaces the list built by ArmaComprobantes when the start parameter names a type. Signals are
  // not blocked here, so these selections do run their handling.
  EstadoInicio& m = w.Inicio;
  const QString& p = ModGlobal::Estado().gParametroAdicional;
  struct Fila {
    const char* parametro;
    std::vector<std::pair<const char*, const char*>> entradas;
    bool habilitada;
  };
  // The last field tells whether the operator may still change the type. Only RMPR leaves the
  // combo enabled, since it offers two types.
  static const Fila kFilas[] = {
      {"NCFP", {{"Nota de Credito Proforma", "NCFP"}}, false},
      {"FP", {{"Factura Proforma", "FP"}}, false},
      {"FC", {{"Factura", "FC"}}, false},
      {"NC", {{"Nota de Credito", "NC"}}, false},
      {"ND", {{"Nota de Debito", "ND"}}, false},
      {"REC", {{"Recepcion de Equipo", "REC"}}, false},
      {"PR", {{"Presupuestos", "PR"}}, false},
      {"RMPR", {{"Remitos", "RM"}, {"Presupuestos", "PR"}}, true},
  };
  for (const Fila& f : kFilas) {
    // The whole parameter must match, not part of it. The row names are all different, so at most
    // one row applies and the loop needs no break.
    if (!Igual(p, QString::fromLatin1(f.parametro))) continue;
    w.CmbTC->clear();
    for (const auto& [caption, codigo] : f.entradas) {
      w.AgregaTC(QString::fromLatin1(caption), QString::fromLatin1(codigo));
      // Selects each entry as it is added, so the last one stays current: RMPR ends on index 1,
      // "Presupuestos".
      w.CmbTC->setCurrentIndex(w.CmbTC->count() - 1);
    }
    w.CmbTC->setEnabled(f.habilitada);
  }
  // Runs after the table, so these two modes override whatever the parameter had set.
  if (m.EsEnvioRepuesto || m.EsEnvioMantenimiento) {
    w.CmbTC->clear();
    w.AgregaTC(QStringLiteral("Remitos"), QStringLiteral("RM"));
    w.CmbTC->setCurrentIndex(0);
    w.CmbTC->setEnabled(false);
  }
}

// ---- the start-parameter routine ---------------------------------------------------------------

void ArranqueVentana::VerificarParametroAdicional() {
  EstadoInicio& m = w.Inicio;
  const float t = ModGlobal::Timer();
  w.RegistraPerf(QStringLiteral("FrmMvVentas.VerificarParametroAdicional inicio"), t);
  // Looks for the word anywhere in the parameter, ignoring case, so one parameter can trigger
  // several of the routines below.
  auto tiene = [](const char* palabra) {
    return ModGlobal::Estado().gParametroAdicional.contains(QString::fromLatin1(palabra), Qt::CaseInsensitive);
  };
  // The form with the bar is tested first because a text that contains "ModificacionPedidos|" also
  // contains the plain word. In the reverse order the first variant would never be reached.
  if (tiene("ModificacionPedidos|"))
    ModificacionPedidosInicio(true);
  else if (tiene("ModificacionPedidos"))
    ModificacionPedidosInicio(false);
  if (tiene("RM|NP")) RemitoDesdePedidoInicio();
  // Cleared before the test, so the flag is on only if this parameter asks for it. pAUTOCptes
  // below needs the same, as it lives in the session state and outlasts the window.
  m.ModoFacturaElectronica = false;
  if (tiene("FacturaElectronica")) ModoFacturaElectronicaInicio();
  ModGlobal::Estado().pAUTOCptes = false;
  if (tiene("AUTOCptes")) AutoCptesInicio();
  if (tiene("ModificacionRecepcion|")) ModificacionRecepcionInicio();
  // Measured from the same start as the first record, so it gives the time of the whole routine.
  w.RegistraPerf(QStringLiteral("FrmMvVentas.VerificarParametroAdicional fin"), t);
}

// Expects a bar in the parameter, which the caller's test for "ModificacionRecepcion|" guarantees.
// The voucher key is everything after the first bar of the whole text.
void ArranqueVentana::ModificacionRecepcionInicio() {
  w.Inicio.EsModificacionRecepcion = true;
  w.CmbTC->clear();
  w.AgregaTC(QStringLiteral("Recepcion de Equipos"), QStringLiteral("REC"));
  w.CmbTC->setCurrentIndex(0);
  const QString& p = ModGlobal::Estado().gParametroAdicional;
  const ClaveComprobante clave = ClaveComprobante::DeTextoSeparado(p.mid(p.indexOf(QLatin1Char('|')) + 1));
  inicio::Campo(w, QStringLiteral("SUCURSAL"))->setText(clave.Sucursal());
  inicio::Campo(w, QStringLiteral("NUMERO"))->setText(clave.Numero());
  // The letter goes last: its validation is called once branch, number and letter are all in their
  // fields.
  QLineEdit* letra = inicio::Campo(w, QStringLiteral("LETRA"));
  letra->setText(clave.Letra());
  w.CampoValida(letra);
}

// The electronic voucher types: invoice, debit and credit note, and those of export and of MiPyME
// credit invoices when their points of sale are configured.
void ArranqueVentana::AgregaTiposElectronicos() {
  // Makes no test of books or start mode; ArmaComprobantes has already decided that this set
  // applies. New codes must keep within four characters to be read back from the list.
  w.AgregaTC(QStringLiteral("E-Factura"), QStringLiteral("EFC"));
  w.AgregaTC(QStringLiteral("E-Nota de Debito"), QStringLiteral("END"));
  w.AgregaTC(QStringLiteral("E-Nota de Credito"), QStringLiteral("ENC"));
  // A point of sale made only of blanks counts as not configured. The export and MiPyME groups are
  // independent, so either can appear without the other.
  if (!vb::Trim(Cfg(QStringLiteral("PV_eFacturaExportacion"))).isEmpty()) {
    w.AgregaTC(QStringLiteral("E-Factura Exportacion"), QStringLiteral("EEFC"));
    w.AgregaTC(QStringLiteral("E-Nota de Credito Exportacion"), QStringLiteral("EENC"));
    w.AgregaTC(QStringLiteral("E-Nota de Debito Exportacion"), QStringLiteral("EEND"));
  }
  if (!vb::Trim(Cfg(QStringLiteral("PV_eFacturaCredito"))).isEmpty()) {
    w.AgregaTC(QStringLiteral("E-Factura de Credito Electronica MiPyMEs"), QStringLiteral("EFCE"));
    w.AgregaTC(QStringLiteral("E-Nota de Debito Electronica MiPyMEs"), QStringLiteral("ENDE"));
    w.AgregaTC(QStringLiteral("E-Nota de Credito Electronica MiPyMEs"), QStringLiteral("ENCE"));
  }
}

}  // namespace voucher
