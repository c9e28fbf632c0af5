/*
 * Prints a voucher as a ticket on a serial printer. A Ticket object lives for one call: it finds
 * the station record, opens the port, reads the voucher's header and lines, and then sends the
 * ticket from top to bottom. After the port is open, nearly all work runs in small steps through
 * PasoImpresion, so the operator can retry or skip a single one. Leaving a step throws
 * AbandonoImpresion, which ends the ticket in the free function ImprimeEnComandera.
 */
#include "printing/comandera/ModImprimeEnComandera.h"

#include <QDateTime>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/serial/PuertoSerie.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "printing/PasosImpresion.h"
#include "printing/comandera/Comanderas.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace ModImprimeEnComandera {

namespace {

const QString kRutina = QStringLiteral("ImprimeEnComandera");
constexpr int kAnchoSeccion = 27;
constexpr double kAnchoImporte = 33;

const QByteArray kModoTitulo("\x1B\x21\x20\x0D\x1B\x61\x01", 7);
// The explicit length is needed because the command holds a zero byte: built as a plain C string,
// it would end after two bytes.
const QByteArray kNormalCentrado("\x1B\x21\x00\x0D\x1B\x61\x01", 7);
const QByteArray kNormalDerecha("\x1B\x21\x00\x0D\x1B\x61\x02", 7);
const QByteArray kNormalIzquierda("\x1B\x21\x00\x0D\x1B\x61\x00", 7);
const QByteArray kModoTotal("\x1B\x21\x20\x0D\x1B\x61\x02", 7);
const QByteArray kCorte("\x1D\x56\x00", 3);

// Flags are compared without regard to blanks, so a field that holds just its padding counts as
// no.
bool Si(const QString& bandera) { return vb::IgualSinBlancos(bandera, "S"); }
// A printed line: its text and a line feed, in one write.
QByteArray Renglon(const QString& texto) { return vb::ToWindows1252(texto) + '\n'; }
QString Numero(double n) { return vb::Format(vb::Variant(n), QStringLiteral("###0.00")); }
QString Texto(ado::Recordset& rs, const char* campo) { return util::TextoCampo(rs.Fields(QString::fromLatin1(campo))); }
double Cantidad(ado::Recordset& rs, const char* campo) { return util::TextoAImporte(Texto(rs, campo)).ToDouble(); }

// Two decimals, a half to the even digit.
vb::Currency ADosDecimales(const vb::Currency& importe) {
  // Raw() counts ten-thousandths, so dividing by 100 leaves whole cents and a rest. 2.345 is
  // 23450: 234 cents, rest 50, and 234 is even, so 2.34. 2.355 gives 235, which is odd, so 2.36.
  // Division truncates toward zero, so a negative amount moves by -1 and -2.355 becomes -2.36.
  const std::int64_t raw = importe.Raw();
  std::int64_t centavos = raw / 100;
  const std::int64_t resto = raw % 100;
  if (std::abs(resto) > 50 || (std::abs(resto) == 50 && centavos % 2 != 0)) centavos += raw < 0 ? -1 : 1;
  return vb::Currency::FromRaw(centavos * 100);
}


// The state of one ticket. Imprime is called once, and its order matters: the station record gives
// the port, the port must be open before anything is sent, and both recordsets must be opened
// before Items and the header fields use them.
class Ticket {
 public:
  Ticket(const QString& tc, const QString& id, const QString& destino, bool cocina, bool barra)
      : TC(tc), Id(id), Destino(destino), Cocina(cocina), Barra(barra), db(ModGlobal::Estado().DbDllPrincipal()) {}
  void Imprime();

 private:
  // Each step gets its own error dialog. Work that must not be repeated on Retry belongs in a
  // separate step.
  void Paso(const std::function<void()>& f) { printing::PasoImpresion(kRutina, f); }
  void Envia(const QByteArray& comando) { Paso([&] { puerto.Output(comando); }); }
  void Linea(const QString& texto) { Paso([&] { puerto.Output(Renglon(texto)); }); }
  void Blancas(int n) {
    for (int i = 0; i < n; ++i) Linea(QString());
  }
  void Items();

  const QString TC, Id, Destino;
  const bool Cocina, Barra;
  data::DB_Dll& db;
  // Filled by LeeComanderas at the start of Imprime; the flags and texts read later come from
  // here.
  ModGlobal::RegistroComandera r;
  serial::PuertoSerie puerto;
  ado::Recordset cab, lineas;
};

// Prints the article lines, one step per article. Retry runs the whole article again from its
// first printed line, so the amounts are worked out before anything is sent.
void Ticket::Items() {
  const bool seccion = Cocina || Barra;
  const bool dosLineas = Si(r.DetalleEnDosLineas);
  // The lines recordset is still closed if the operator ignored a failed query; the ticket then
  // goes on without articles.
  while (lineas.State() != 0 && !lineas.Eof()) {
    Paso([&] {
      const double precio = Cantidad(lineas, "Importe");
      double cantidad = Cantidad(lineas, "Cantidad");
      const QString ruteo = Texto(lineas, "TalleDefault");
      bool imprime = true;
      // Cocina is tested first, so with both flags set the kitchen's quantity and letter decide.
      // With 5 ordered and 2 prepared, 3 are printed; with all 5 prepared the line is left out.
      if (Cocina) {
        cantidad = Cantidad(lineas, "Cantidad") - Cantidad(lineas, "Cantidadpreparada");
        imprime = cantidad != 0 && ruteo.contains(QLatin1Char('C'), Qt::CaseInsensitive);
      } else if (Barra) {
        cantidad = Cantidad(lineas, "Cantidad") - Cantidad(lineas, "CANTIDADAFACTURAR");
        imprime = cantidad != 0 && ruteo.contains(QLatin1Char('B'), Qt::CaseInsensitive);
      }
      // Leaves just this step, so the move to the next line below still happens.
      if (!imprime) return;
      // A weighable article prints its quantity as it is: the weight that was sold.
      const vb::Currency importe = vb::Currency::FromDouble(precio * cantidad);
      // Rounded here to two decimals, so the later formatting has no half cent left to decide on.
      const vb::Currency redondeado = ADosDecimales(importe);
      const QString descripcion = Texto(lineas, "Descripcion");
      if (!seccion) {
        const QString corchete = QStringLiteral("[") + Numero(cantidad) + QStringLiteral(" X $ ") + Numero(precio) +
                                 QStringLiteral("]");
        // On two lines the description has all 24 characters before the amount. On one line the
        // bracket shares them: "[2.00 X $ 150.00]" takes 17, and after the blank 6 remain for the
        // description.
        if (dosLineas) {
          puerto.Output(kNormalIzquierda);
          puerto.Output(Renglon(corchete));
          puerto.Output(Renglon(LineaConImporte(descripcion, redondeado, kAnchoImporte)));
        } else {
          puerto.Output(Renglon(LineaConImporte(corchete + QLatin1Char(' ') + descripcion, redondeado, kAnchoImporte)));
        }
        return;
      }
      if (dosLineas) puerto.Output(kNormalIzquierda);
      puerto.Output(Renglon(Numero(cantidad) + QStringLiteral("  ") + descripcion.left(kAnchoSeccion)));
      // The rest of a long description follows in at most two indented lines. One of 60 characters
      // prints as 27, 27 and 6; anything after the 81st character is dropped.
      for (int desde = kAnchoSeccion; desde < descripcion.size() && desde < 3 * kAnchoSeccion; desde += kAnchoSeccion)
        puerto.Output(Renglon(QStringLiteral("      ") + descripcion.mid(desde, kAnchoSeccion)));
    });
    // A step of its own, so that retrying a failed move does not print the article again.
    Paso([&] { lineas.MoveNext(); });
  }
}

void Ticket::Imprime() {
  QString nombre = Destino;
  // Takes the station's name out of the destination: "Comandera : Barra 1" leaves "Barra 1". An
  // empty name accepts the first named station of this workstation and user.
  nombre.remove(QStringLiteral("Comandera :"), Qt::CaseInsensitive);
  nombre = vb::Trim(nombre);
  if (!ModGlobal::LeeComanderas(nombre, r)) {
    ui::Operador::Actual().MsgBox(
        QStringLiteral("No se ha configurado una comandera en este equipo, verifiquelo y vuelva a intentarlo!!!"),
        ui::vbCritical, QStringLiteral("Aviso al operador!!! - 7"));
    return;
  }
  Paso([&] {
    // A stored "COM3 " becomes 3. Text that is no number is raised as an error, so that it reaches
    // the operator through the dialog.
    QString numero = r.PuertoSerie;
    numero.remove(QStringLiteral("COM"), Qt::CaseInsensitive);
    bool ok = false;
    const int n = vb::Trim(numero).toInt(&ok);
    if (!ok) throw vb::VbError(13, QStringLiteral("Type mismatch"));
    puerto.SetCommPort(n);
  });
  try {
    // Opened outside Paso on purpose of control flow: a failure must end the ticket with its own
    // message, without the choice of ignoring it and sending to a closed port.
    puerto.SetPortOpen(true);
  } catch (const std::exception&) {  // a port that cannot open is told to the operator; nothing prints
    ui::Operador::Actual().MsgBox(QStringLiteral("Error de Comunicacion con el Puerto seleccionado (") + r.PuertoSerie +
                                      QStringLiteral(") verifiquelo y vuelva a intentarlo. EL COMPROBANTE NO SE HA IMPRESO"),
                                  ui::vbCritical, QStringLiteral("Aviso al operador!!"));
    return;
  }
  Paso([&] {
    cab.Open(QStringLiteral("SELECT transporte, IdVendedor, Nombre, Importe FROM V_MV_CPTE WITH(NOLOCK) WHERE TC = ") +
                 db.SQLValue(vb::Variant(TC)) + QStringLiteral(" AND IdComprobante = ") + db.SQLValue(vb::Variant(Id)),
             db.gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly);
    // A voucher that is not found gives no database error, so one is raised here. If the operator
    // ignores it, the header fields print empty.
    if (cab.State() == 0 || cab.Eof()) throw vb::VbError(3021, QStringLiteral("No se encontro el comprobante ") + TC + QLatin1Char(' ') + Id);
  });
  Paso([&] {
    // The outer join keeps lines whose article is not in V_MA_ARTICULOS, and the order by ID fixes
    // the order in which they print.
    lineas.Open(QStringLiteral("SELECT I.Descripcion, I.Cantidad, I.Cantidadpreparada, I.CANTIDADAFACTURAR, I.Importe, "
                               "A.Pesable, A.TalleDefault FROM V_MV_CPTEINSUMOS I LEFT OUTER JOIN V_MA_ARTICULOS A ON "
                               "A.IdArticulo = I.IdArticulo WHERE I.TC = ") +
                    db.SQLValue(vb::Variant(TC)) + QStringLiteral(" AND I.IdComprobante = ") +
                    db.SQLValue(vb::Variant(Id)) + QStringLiteral(" ORDER BY I.ID"),
                db.gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly);
  });
  // Reads a header field in its own step, giving an empty text when the recordset is closed or has
  // no row.
  const auto campoCab = [&](const char* campo) {
    QString t;
    Paso([&] { t = cab.State() != 0 && !cab.Eof() ? Texto(cab, campo) : QString(); });
    return t;
  };
  const bool seccion = Cocina || Barra;
  if (Si(r.ImprimeTitulo)) {
    Envia(kModoTitulo);
    QString titulo = vb::Trim(util::QuitaRelleno(r.TextoTitulo));
    // The station's own title comes first; the configured company name is used only when it is
    // blank. The address below follows the same rule.
    if (titulo.isEmpty()) titulo = ModGlobal::Cfg(QStringLiteral("NOMBRE"));
    Linea(titulo);
  }
  if (Si(r.ImprimeDireccion)) {
    Envia(kNormalCentrado);
    QString direccion = vb::Trim(util::QuitaRelleno(r.TextoDireccion));
    if (direccion.isEmpty())
      direccion = ModGlobal::Cfg(QStringLiteral("CALLE")) + QLatin1Char(' ') + ModGlobal::Cfg(QStringLiteral("NUMERO")) +
                  QStringLiteral(" - ") + ModGlobal::Cfg(QStringLiteral("LOCALIDAD"));
    Linea(direccion);
  }
  Envia(kNormalDerecha);
  Blancas(1);
  // Read once, so that date and time belong to the same moment even around midnight.
  const QDateTime ahora = vb::Clock::Actual().Now();
  Linea(ahora.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(' ') + ahora.toString(QStringLiteral("HH:mm")));
  QString mozo;
  // The waiter's name is looked up by the voucher's IdVendedor and cut to 15 characters to keep
  // the table line short.
  Paso([&] {
    mozo = vb::Trim(util::TextoAncho(util::TextoCampo(db.DatosTabla(QStringLiteral("V_TA_VENDEDORES"),
                                                                    vb::Trim(campoCab("IdVendedor")),
                                                                    QStringLiteral("NOMBRE"), QStringLiteral("IdVendedor"),
                                                                    vb::Variant(8), QString(), true, false)),
                                     15));
  });
  Linea(QStringLiteral("MESA:") + vb::Trim(campoCab("transporte")) + QStringLiteral("  Mozo:") + mozo);
  if (Si(r.ImprimeComprobante)) {
    Envia(kNormalDerecha);
    Linea(TC + QLatin1Char(' ') + Id);
  }
  if (Si(r.ImprimeCliente)) {
    Envia(kNormalIzquierda);
    Linea(vb::Trim(campoCab("Nombre")));
    Blancas(2);
  }
  Items();
  Blancas(2);
  Envia(kModoTotal);
  // The total is the voucher's stored Importe, not a sum of the printed lines. Kitchen and bar
  // tickets get a blank line in its place.
  if (!seccion) {
    QString total;
    Paso([&] {
      total = util::AlineaDerecha(vb::Format(vb::Variant(util::TextoAImporte(campoCab("Importe"))),
                                             QStringLiteral("#######0.00")),
                                  9);
    });
    Linea(QStringLiteral("TOTAL $") + total);
  } else {
    Blancas(1);
  }
  Blancas(1);
  if (Cocina) Linea(QStringLiteral("** COCINA **"));
  if (Barra) Linea(QStringLiteral("** BARRA **"));
  Blancas(2);
  // The footer needs both the station's flag and a full ticket.
  if (Si(r.ImprimePie) && !seccion) {
    Envia(kNormalCentrado);
    Linea(vb::Trim(util::QuitaRelleno(r.TextoPie)));
  }
  Blancas(3);
  Envia(kCorte);
}

}  // namespace

void ImprimeEnComandera(const QString& TC, const QString& IdComprobante, const QString& Destino, bool Cocina,
                        bool Barra) {
  Ticket t(TC, IdComprobante, Destino, Cocina, Barra);
  try {
    t.Imprime();
  } catch (const printing::AbandonoImpresion&) {
    // The operator left after an error; the port closes with the ticket.
  }
}

QString LineaConImporte(const QString& Texto, const vb::Currency& Importe, double Ancho) {
  // With a width of 33 the text gets 24 characters, "$ " takes 2 and the amount 7. The text is cut
  // first, so Alinea has only to pad it.
  const int izquierda = static_cast<int>(Ancho) - 9;
  return util::Alinea(Texto.left(izquierda), izquierda, util::Lado::Izquierda) + QStringLiteral("$ ") +
         util::AlineaDerecha(Numero(Importe.ToDouble()), 7);
}

}  // namespace ModImprimeEnComandera

namespace printing {

void ImpresoraComandasSerie::ImprimeEnComandera(const QString& TC, const QString& IdComprobante, const QString& Destino,
                                                bool Cocina, bool Barra) {
  // The namespace must be written out: the bare name would find this method again and call it
  // without end.
  ModImprimeEnComandera::ImprimeEnComandera(TC, IdComprobante, Destino, Cocina, Barra);
}

}  // namespace printing
