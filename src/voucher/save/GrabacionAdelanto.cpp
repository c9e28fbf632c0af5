// The save: the voucher's detail built before the book's turn. The voucher's number, checked and
// drawn under the turn (guardas::TurnoNumeracion), is written in the sentences; the first phase
// and the sentences of the detail (header, lines, reservations, inputs, tasks, observations, the
// action row, the stock rows) draw nothing the turn guards, so a window that saves in the turn
// builds them before asking for it, under the number it shows. The turn then checks that number;
// when it gives another one, the number is moved in what was built (GrabacionAdelanto.h tells
// when that is sure; when it is not, the save starts again under the turn). The rest (source
// vouchers, entries, the scripts that close the list) is built under the turn.
#include "voucher/save/GrabacionAdelanto.h"

#include <QHash>

#include "platform/ado/Connection.h"
#include "platform/ado/driver/Driver.h"
#include "voucher/save/GrabacionInterno.h"
#include "voucher/save/ScriptAgrupado.h"

namespace voucher {

namespace grabacion {

bool EsNumeroDeLibro(const QString& numero) {
  if (numero.size() != kCifrasNumero) return false;
  for (const QChar c : numero) {
    if (!c.isDigit()) return false;
  }
  return true;
}

bool AlgunoContiene(const QStringList& textos, const QString& numero) {
  for (const QString& t : textos) {
    if (t.contains(numero)) return true;
  }
  return false;
}

bool GrillaContiene(const ui::FlexGrid* grilla, const QString& numero) {
  if (!grilla) return false;
  for (int fila = 0; fila < grilla->Rows(); ++fila) {
    for (int col = 0; col < grilla->Cols(); ++col) {
      if (grilla->TextMatrix(fila, col).contains(numero)) return true;
    }
  }
  return false;
}

bool CamposContienen(const DatosComprobante& datos, const QString& numero) {
  const QString propio = DatosComprobante::Clave(QStringLiteral("NUMERO"));
  for (auto c = datos.Campos.cbegin(); c != datos.Campos.cend(); ++c) {
    if (c.key() != propio && c.value().contains(numero)) return true;
  }
  return false;
}

QStringList OtrosTextos(const EstadoGrabacion& g) {
  const EstadoAsiento& a = g.Asiento;
  return {g.ScriptTransaccion, g.TextoCCosto,    g.SentenciaFinal,    g.CpteAsociadoMiPyme,
          g.SqleFC,            g.AP_SucNroLetra, a.ListadoAsiento,    a.AstNumero,
          a.AP_SucNroLetra,    a.SucNroLetraMutual, a.NcpeSqlTemp,   a.NcpeNro,
          a.IdComprobanteRecibo};
}

bool CambiaNumero(EstadoGrabacion& g, const ClaveComprobante& antes, const ClaveComprobante& despues) {
  const QString id = antes.Texto(), idNuevo = despues.Texto();
  bool queda = false;
  // The identifier, then the number where it stands alone (no digit on either side).
  const auto cambia = [&](QString& s) {
    ado::driver::ReplaceText(s, id, idNuevo, false);
    ado::driver::ReplaceText(s, antes.Numero(), despues.Numero(), true);
    queda = queda || s.contains(antes.Numero());
  };
  for (QString& s : g.ListaDeSentencias) cambia(s);
  cambia(g.SucNroLetra);
  cambia(g.AccionIdComprobante);
  cambia(g.SqlCreditoExcedido);
  return !queda;
}

bool SoloCambiaElNumero(const QHash<QString, QString>& antes, const QHash<QString, QString>& despues) {
  const QString propio = DatosComprobante::Clave(QStringLiteral("NUMERO"));
  if (antes.size() != despues.size()) return false;
  for (auto c = antes.cbegin(); c != antes.cend(); ++c) {
    if (c.key() == propio) continue;
    const auto d = despues.constFind(c.key());
    if (d == despues.cend() || *d != c.value()) return false;
  }
  return true;
}

}  // namespace grabacion

using namespace grabacion;

bool MotorGrabacion::DetalleAdelantable() {
  const ClaveComprobante clave = ClaveCampos();
  const QString& numero = clave.Numero();
  if (!EsNumeroDeLibro(numero)) return false;
  // An approval asked of a supervisor is asked for the voucher's identifier, and a supplier's
  // return numbers its credit note in the first phase.
  if (PideAutorizacion(FNTC()) || Inicio.EsDevolucionProveedores) return false;
  // The number is nowhere else in what the voucher holds.
  return !CamposContienen(Datos, numero) && !GrillaContiene(MSFlexGrid1, numero) &&
         !GrillaContiene(MSFlexGrid2, numero) && !GrillaContiene(MSFlexGrid3, numero);
}

bool MotorGrabacion::DetalleAntesDelTurno(DetalleAdelantado& d, const QStringList& adelantadas) {
  EstadoGrabacion& g = Grabacion;
  ado::Connection& cnn = Db().gCnn;
  d.clave = ClaveComprobante::DeTexto(g.SucNroLetra);
  // The reads the detail makes that were not read ahead reach the server before the turn (the
  // books among them, which give the voucher's number): the memo then starts again before the
  // turn is asked for, with the reads that do not depend on the number read ahead again, so that
  // nothing read under the turn comes from before it.
  ado::Connection::ReadLog leidas;
  {
    // The log is the connection's only while the detail is built, whichever way that ends.
    struct Registro {
      ado::Connection& cnn;
      ado::Connection::ReadLog& leidas;
      ado::Connection::ReadLog* fuera;
      ~Registro() {
        cnn.SetReadLog(fuera);
        if (fuera) {
          fuera->sent << leidas.sent;
          fuera->answered.unite(leidas.answered);
        }
      }
    } registro{cnn, leidas, cnn.SetReadLog(&leidas)};
    if (!RecolectaDetalle()) return false;
  }
  guardas::MarcaPaso(guardas::PasoGrabacion::Detalle);
  // The detail wrote the voucher's number nowhere but in its sentences and key, and drew no
  // number of its own (an entry's, a stock voucher's: those are drawn under the turn).
  d.movible = !AlgunoContiene(OtrosTextos(g), d.clave.Numero()) && !CamposContienen(Datos, d.clave.Numero());
  d.sinNumeros = g.NumerosTomados.Numeros().empty();
  if (!leidas.sent.isEmpty() && cnn.ReadMemo()) {
    cnn.SetReadMemo(false);
    cnn.SetReadMemo(true);
    Db().LeeAdelantado(adelantadas);
  }
  d.campos = Datos.Campos;
  // The detail's sentences are translated now, as the script will send them, so that under the
  // turn only what is built there is translated (when the turn gives another number, the
  // translations move with the sentences; one that cannot surely move is translated when it
  // goes).
  if (cnn.SendsBatches()) Db().AdelantaTraduccion(AgrupaInserciones(SentenciasDelScript(g.ListaDeSentencias)));
  return true;
}

MotorGrabacion::Adelanto MotorGrabacion::DetalleTrasElTurno(const DetalleAdelantado& d) {
  if (!d.sinNumeros) return Adelanto::Repite;
  if (Datos.Campos == d.campos) return Adelanto::Sigue;
  // Numbered again under the turn: only the number moved, to one of its own form, and every
  // place of the old one in what was built is one of its forms (the identifier, the number
  // standing alone).
  const ClaveComprobante nueva = ClaveComprobante::DeTexto(ClaveCampos().Texto());
  if (!d.movible || !SoloCambiaElNumero(d.campos, Datos.Campos) || !EsNumeroDeLibro(nueva.Numero()) ||
      nueva.Sucursal() != d.clave.Sucursal() || nueva.Letra() != d.clave.Letra()) {
    return Adelanto::Repite;
  }
  if (!CambiaNumero(Grabacion, d.clave, nueva)) return Adelanto::Repite;
  // What was translated ahead moves as the sentences did.
  ado::Connection& cnn = Db().gCnn;
  cnn.MovePretranslated(d.clave.Texto(), nueva.Texto(), false);
  cnn.MovePretranslated(d.clave.Numero(), nueva.Numero(), true);
  return Grabacion.SucNroLetra == ClaveCampos().Texto() ? Adelanto::Sigue : Adelanto::Repite;
}

}  // namespace voucher
