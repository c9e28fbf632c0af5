// FrmMvVentas: vouchers the caller names at start. The caller's stored voucher (@TC, @Sucursal,
// @Numero, @Letra, @Cliente) loaded as the first voucher on screen, converted into the chosen
// type, with the prepared quantities, lots and series of an order invoiced from its
// preparation; the automatic supplier-debit run ("DebitosProveedores" + 32-character items),
// one debit note saved per pending credit note; the applied voucher CPTE_AP; the trip id
// @VIAJE; and the financial-discount credit note. Every value reaches SQL through the literal
// builder.
#include <QLabel>
#include <QLineEdit>

#include "lookup/maestros/Lecturas.h"
#include "platform/ui/Teclas.h"
#include "platform/util/widgets/Controles.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/form/PreparacionPedido.h"
#include "voucher/form/servicios/ServiciosLlamador.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"

namespace voucher {

namespace A = ColArticulos;

namespace {

using vb::Igual;

// The text after the first `marca` up to the next "|"; a missing mark or "|" is a run-time error.
QString ValorHastaBarra(const QString& texto, const QString& marca) {
  // For the mark "@VIAJE=" in "X|@VIAJE=15|Y", desde is 2, inicio is 9 and barra is 11, so the two
  // characters "15" come back. The mark may be in any case.
  const int desde = texto.indexOf(marca, 0, Qt::CaseInsensitive);
  if (desde < 0) vb::Raise(5, QStringLiteral("Form_Load"), QStringLiteral("Invalid procedure call or argument"));
  const int inicio = desde + static_cast<int>(marca.size());
  // The search starts after the mark, so bars that close earlier arguments are skipped. A bar
  // directly after the mark gives an empty value, not an error.
  const int barra = texto.indexOf(QLatin1Char('|'), inicio);
  if (barra < 0) vb::Raise(5, QStringLiteral("Form_Load"), QStringLiteral("Invalid procedure call or argument"));
  return texto.mid(inicio, barra - inicio);
}

}  // namespace

// Validates the caller's customer first, then loads the stored voucher into the three grids and
// the header, then fills in what an order needs, and last writes the source voucher's type and key
// on screen.
void ArranqueVentana::CpteLlamadorInicio() {
  EstadoInicio& m = w.Inicio;
  QLineEdit* cuenta = w.Campo(QStringLiteral("CUENTA"));
  cuenta->setText(m.ClienteLlamada);
  w.CampoValida(cuenta);
  // A rejected customer stops here, before any line or header data of the stored voucher is
  // loaded.
  if (w.Comprobante.ErrorValidacion) return;

  // The parts are joined in the order branch, number, letter, without separators or padding, so
  // they must arrive at full width: "0001", "00000123" and "A" give "000100000123A". The
  // preparation calls below look up the same key.
  const QString clave = m.SucursalLlamada + m.NumeroLlamada + m.LetraLlamada;
  std::int16_t reparto = 0;
  QString letraDestino = w.TextoCampo(QStringLiteral("LETRA"));
  ado::Recordset rs;
  w.gCmnCpte().AsignarDatosComprobante(m.TCLlamada, clave, QStringLiteral("0"), *w.MSFlexGrid1, *w.MSFlexGrid2, *w.MSFlexGrid3,
                                     true, &rs, false, QString(), reparto, false, FiltroLineas(), w.FNTC(), letraDestino,
                                     m.EsModificacionPedidos || m.EsModificacionRemitos || m.EsModificacionPresupuestos,
                                     FiltroLineas());
  if (maestros::HayFila(rs)) w.AsignaDatosEncabezadoCpte(rs);

  if (w.lblTC->text() == QLatin1String("NP") && m.FacturaNPPreparadas) {
    // Both calls work on the voucher loaded above, so they can only follow
    // AsignarDatosComprobante.
    PreparacionPedido::CantidadesAFacturar(w.Cpte(), m.TCLlamada, clave);
    PreparacionPedido::LotesYSeriesPreparados(w.Cpte(), m.TCLlamada, clave);
  } else if (Igual(m.TCLlamada, "NP")) {
    ui::FlexGrid& g = *w.MSFlexGrid2;
    // Row 0 holds the headings. With NoFacturaSinStock off, the available-stock column is left as
    // the load filled it.
    for (int r = 1; r <= g.Rows() - 1; ++r) {
      if (!m.NoFacturaSinStock) continue;
      // Declared inside the loop so that each row starts from 0; a row for which no stock is
      // returned cannot show the figure of the row before.
      double stock = 0;
      ServiciosStock::Actual().Stock().ControlStock(w.TextoCampo(QStringLiteral("IdDeposito")),
                                            util::CodigoSQL(g.TextMatrix(r, A::Codigo), 25),
                                            vb::Trim(g.TextMatrix(r, A::AuxIdUnidadBase)), stock);
      g.SetTextMatrix(r, A::AuxStockDisponible, vb::CStr(vb::Variant(stock)));
    }
  }
  w.lblTC->setText(vb::Trim(m.TCLlamada));
  w.PoneCampo(QStringLiteral("AP_Sucursal"), m.SucursalLlamada);
  w.PoneCampo(QStringLiteral("AP_Numero"), m.NumeroLlamada);
  w.PoneCampo(QStringLiteral("AP_Letra"), m.LetraLlamada);
}

// Returns true when the start may go on, with or without a run, and false only after a cancelled
// run has unloaded the window. The list still to do lives in Inicio.DebitosPendientes.
bool ArranqueVentana::DebitosProveedoresInicio() {
  EstadoInicio& m = w.Inicio;
  const QString p = ModGlobal::Estado().gParametroAdicional;
  m.EsDebitoProveedorAutomatico = false;
  // The start word has 18 characters; the word alone, with no item after it, means no run.
  if (!(p.left(18).compare(QLatin1StringView("DebitosProveedores"), Qt::CaseInsensitive) == 0 && p.size() > 18)) {
    return true;
  }
  int contador = 0;
  ServiciosLlamador& servicios = ServiciosLlamador::Actual();
  w.Inicio.DebitosPendientes = p;
  w.Inicio.DebitosPendientes.remove(QStringLiteral("DebitosProveedores"), Qt::CaseInsensitive);
  servicios.MuestraCpteXLote(w.Inicio.DebitosPendientes);
  while (!w.Inicio.DebitosPendientes.isEmpty()) {
    ++contador;
    // This is the whole remaining list; the fixed positions below cut out its first item: type in
    // 0 to 3, key in 4 to 16, account in 17 to 31, which makes 4 + 13 + 15 = 32 characters.
    const QString item = w.Inicio.DebitosPendientes;
    QLineEdit* cuenta = w.Campo(QStringLiteral("cuenta"));
    cuenta->setText(vb::Trim(item.mid(17, 15)));
    int tecla = ui::vbKeyReturn;
    // Sends Enter to the account box, so the supplier goes through the same key handler as one
    // typed by the operator.
    w.TXTFIELDS_KeyDown(w.IndiceEncabezado(QStringLiteral("cuenta")), tecla, 0);
    m.EsDebitoProveedorAutomatico = true;
    w.TcCpteActual = vb::Trim(item.mid(0, 4));
    w.IdCpteActual = ClaveComprobante::DeTexto(item.mid(4)).SinBlancos().Texto();
    // The item is dropped before it is loaded and saved, so the list shrinks on every pass: 64
    // characters become 32, then none, and the loop ends. Since Trim also cuts leading blanks, the
    // next item must begin with a non-blank character or its positions shift.
    w.Inicio.DebitosPendientes = vb::Trim(item.mid(32));
    servicios.BotonCargaCpte(w, 5);
    servicios.AnotaCpteXLote(contador, w.FNTC(), ClaveDelEncabezado(w).Texto());
    QString grabar = QStringLiteral("GRABAR");
    w.UtilTql1_click(grabar);
    // Tested after each save; items not yet reached stay in DebitosPendientes and are not
    // processed.
    if (m.CancelNDAuto) {
      bool cancelar = false;
      w.Form_Unload(cancelar);
      return false;
    }
  }
  return true;
}

// Takes the applied voucher from the session parameter or, failing that, from the command line;
// with neither, the window is left untouched.
void ArranqueVentana::CpteAplicadoInicio() {
  const QString& p = ModGlobal::Estado().gParametroAdicional;
  QString valor;
  bool deLinea = false;
  if (p.contains(QLatin1StringView("CPTE_AP"), Qt::CaseInsensitive)) {
    // Here the whole rest of the parameter is the value; the command-line form below needs a
    // closing "|" instead.
    valor = p;
    valor.remove(QStringLiteral("CPTE_AP:"), Qt::CaseInsensitive);
  } else if (w.Inicio.gLineaDeComando.contains(QLatin1StringView("@CPTE_AP"), Qt::CaseInsensitive)) {
    valor = ValorHastaBarra(w.Inicio.gLineaDeComando, QStringLiteral("@CPTE_AP:"));
    deLinea = true;
  } else {
    return;
  }
  // The applied voucher's key, then its type.
  const ClaveComprobante aplicado = ClaveComprobante::DeTexto(valor);
  // The key fills the first 13 characters and the type is all that follows: "000100000123AFC"
  // gives "FC".
  const QString tipo = valor.mid(13);
  w.lblTC->setText(vb::Trim(tipo));
  w.PoneCampo(QStringLiteral("AP_Sucursal"), aplicado.Sucursal());
  w.PoneCampo(QStringLiteral("AP_Numero"), aplicado.Numero());
  w.PoneCampo(QStringLiteral("AP_Letra"), aplicado.Letra());
  std::int16_t reparto = 0;
  QString letraDestino = w.TextoCampo(QStringLiteral("LETRA"));
  ado::Recordset rs;
  w.gCmnCpte().AsignarDatosComprobante(tipo, aplicado.Texto(), QStringLiteral("0"), *w.MSFlexGrid1, *w.MSFlexGrid2,
                                     *w.MSFlexGrid3, false, &rs, false, QString(), reparto, true, FiltroLineas(), w.FNTC(),
                                     letraDestino, false, FiltroLineas());
  // Written after the load so that the caller's customer replaces the account the load may have
  // put there. A voucher named by the session parameter keeps the loaded one.
  if (deLinea && !vb::Trim(w.Inicio.ClienteLlamada).isEmpty()) w.PoneCampo(QStringLiteral("Cuenta"), w.Inicio.ClienteLlamada);
}

void ArranqueVentana::ViajeInicio() {
  // Cleared first so that a start without the mark keeps no earlier trip. Once "@VIAJE" is
  // present, the "=" and the closing "|" are required, or error 5 is raised.
  w.Inicio.IdViaje.clear();
  if (w.Inicio.gLineaDeComando.contains(QLatin1StringView("@VIAJE"), Qt::CaseInsensitive)) {
    w.Inicio.IdViaje = ValorHastaBarra(w.Inicio.gLineaDeComando, QStringLiteral("@VIAJE="));
  }
}

// Enters a one-line credit note as if typed: customer first, then article "*", then its amount. A
// rejected customer leaves the voucher without the line.
void ArranqueVentana::DescuentoFinancieroInicio() {
  QLineEdit* cuenta = w.Campo(QStringLiteral("CUENTA"));
  cuenta->setText(w.Inicio.ClienteLlamada);
  w.CampoValida(cuenta);
  if (w.Comprobante.ErrorValidacion) return;
  const auto entra = [&](const char* dataField, const QString& texto) {
    // DataField names the column the text is meant for, so it is set before Enter reaches the
    // editor's handler.
    w.txtEdit2->setProperty("DataField", QString::fromLatin1(dataField));
    w.txtEdit2->setText(texto);
    int tecla = ui::vbKeyReturn;
    w.TxtEdit2_KeyDown(tecla, 0);
  };
  entra("IdArticulo", QStringLiteral("*"));
  entra("ArtImporte", vb::CStr(vb::Variant(w.Inicio.ImporteAplicarNCDF)));
}

}  // namespace voucher
