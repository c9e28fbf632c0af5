#include "voucher/save/VersionAlmacenada.h"

#include <algorithm>

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Connection.h"
#include "platform/util/Valores.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/save/SentenciasExigidas.h"

namespace voucher::version {

namespace {

// The message the version's statements are recorded with; the save replaces it by what changed.
const QString kCambio = QStringLiteral("El comprobante cambio desde que se cargo para corregirlo.");

QString L(const QString& v) { return maestros::Principal().SQLValue(vb::Variant(v)); }
QString Tc4(const QString& tc) { return util::CodigoSQL(vb::Trim(tc), 4); }

// The application rows that name voucher `tc` `id`, on either side (each side by its indexed
// key: the read runs with the voucher's header held).
QString CondicionAplicaciones(const QString& tc, const QString& id) {
  const QString t = L(Tc4(tc)), k = L(vb::Trim(id));
  return QStringLiteral("(TC = ") + t + QStringLiteral(" AND IDCOMPROBANTE = ") + k + QStringLiteral(") OR (TCO_ORIGEN = ") +
         t + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + k + QStringLiteral(")");
}

// A version as its parts: the header's mark and the application rows, each "applying voucher >
// voucher applied to = amount", sorted.
struct Partes {
  bool hay = false;
  QString marca;
  QStringList aplicaciones;
};

QString Texto(const Partes& p) {
  if (!p.hay) return QString();
  return QStringLiteral("1;") + p.marca + QLatin1Char(';') + p.aplicaciones.join(QLatin1Char(','));
}

Partes DeTexto(const QString& texto) {
  Partes p;
  const QStringList campos = texto.split(QLatin1Char(';'));
  if (campos.size() < 3 || campos[0] != QLatin1String("1")) return p;
  p.hay = true;
  p.marca = campos[1];
  if (!campos[2].isEmpty()) p.aplicaciones = campos[2].split(QLatin1Char(','));
  return p;
}

QString Legible(const QString& tc, const QString& id) {
  const ClaveComprobante c = ClaveComprobante::DeTexto(vb::Trim(id));
  return vb::Trim(tc) + QLatin1Char(' ') + c.Sucursal() + QLatin1Char('-') + c.Numero() + c.Letra();
}

// The amount of an application as the version keeps it.
vb::Currency Importe(const QString& aplicacion) {
  try {
    return vb::Currency::FromInvariantText(aplicacion.section(QLatin1Char('='), 1));
  } catch (const std::exception&) {
    return vb::Currency();  // a damaged amount counts as none: the check then finds it changed
  }
}

Partes LeePartes(const QString& tc, const QString& id) {
  Partes p;
  data::DB_Dll& db = maestros::Principal();
  // Read as the database is now, not as the connection's read memo kept it.
  const ado::ReadMemoPause ahora(db.gCnn);
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT MARCA_GRABACION FROM V_MV_CPTE WHERE TC = ") + L(Tc4(tc)) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) + QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                  rs);
  p.hay = maestros::HayFila(rs);
  if (p.hay) p.marca = vb::Trim(maestros::Campo(rs, QStringLiteral("MARCA_GRABACION")));
  db.CierraRecordset(rs);
  if (!p.hay) return p;
  ado::Recordset ap;
  maestros::Abrir(db,
                  QStringLiteral("SELECT TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE FROM MV_APLICACION WHERE ") +
                      CondicionAplicaciones(tc, id),
                  ap);
  for (; maestros::HayFila(ap); ap.MoveNext()) {
    const auto campo = [&](const char* n) { return vb::Trim(maestros::Campo(ap, QString::fromLatin1(n))); };
    p.aplicaciones << campo("TC") + QLatin1Char(' ') + campo("IDCOMPROBANTE") + QLatin1Char('>') + campo("TCO_ORIGEN") +
                          QLatin1Char(' ') + campo("IDCOMPROBANTE_ORIGEN") + QLatin1Char('=') +
                          util::TextoAImporte(campo("IMPORTE")).ToInvariantText();
  }
  db.CierraRecordset(ap);
  p.aplicaciones.sort();
  return p;
}

}  // namespace

QString Lee(const QString& tc, const QString& id) { return Texto(LeePartes(tc, id)); }

namespace {

// The message a source's statements are recorded with: the source's type and key follow it.
const QString kCambioOrigen = QStringLiteral("El comprobante de origen cambio desde que se cargo: ");

QStringList SentenciasCon(const QString& tc, const QString& id, const QString& version, bool conAplicaciones,
                          const QString& mensaje, std::vector<SentenciaExigida>& exigidas) {
  const Partes p = DeTexto(version);
  const QString fila = QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = ANULADA WHERE TC = ") + L(Tc4(tc)) +
                       QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) + QStringLiteral(" AND IDCOMPLEMENTO = 0");
  // The header row held (a save of this voucher on another workstation waited for first), standing
  // and as it was reloaded.
  QStringList s{fila + QStringLiteral(" AND ANULADA = 0") +
                (p.hay ? QStringLiteral(" AND ISNULL(MARCA_GRABACION, '') = ") + L(p.marca) : QString())};
  // Its applications, read by a statement of their own once the row is held (it sees what the
  // save held before it committed).
  if (p.hay && conAplicaciones) {
    vb::Currency suma;
    for (const QString& a : p.aplicaciones) suma = suma + Importe(a);
    const QString donde = QStringLiteral(" FROM MV_APLICACION WHERE ") + CondicionAplicaciones(tc, id) + QLatin1Char(')');
    s << fila + QStringLiteral(" AND (SELECT COUNT(*)") + donde + QStringLiteral(" = ") +
             QString::number(p.aplicaciones.size()) + QStringLiteral(" AND (SELECT ABS(ISNULL(SUM(IMPORTE), 0) - ") +
             suma.ToInvariantText() + QLatin1Char(')') + donde + QStringLiteral(" < 0.005");
  }
  std::vector<SentenciaExigida> primeras;
  for (const QString& sentencia : s) Exige(primeras, sentencia, 1, mensaje);
  exigidas.insert(exigidas.begin(), primeras.begin(), primeras.end());
  return s;
}

// What changed of stored voucher `tc` `id` since version `version`, read now, each as the
// operator is told it (its applications only when `conAplicaciones`).
QStringList Motivos(const QString& tc, const QString& id, const QString& version, bool conAplicaciones) {
  const Partes antes = DeTexto(version);
  const Partes ahora = LeePartes(tc, id);
  QStringList motivos;
  bool anulado = false;
  if (ahora.hay) {
    data::DB_Dll& db = maestros::Principal();
    const ado::ReadMemoPause fresco(db.gCnn);
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT ANULADA FROM V_MV_CPTE WHERE TC = ") + L(Tc4(tc)) +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) + QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                    rs);
    anulado = maestros::HayFila(rs) && util::TextoANumero(maestros::Campo(rs, QStringLiteral("ANULADA"))) != 0;
    db.CierraRecordset(rs);
  }
  if (!ahora.hay) {
    motivos << QStringLiteral("fue eliminado");
  } else {
    if (anulado) motivos << QStringLiteral("fue anulado");
    if (antes.hay && ahora.marca != antes.marca)
      motivos << QStringLiteral("fue grabado de nuevo (corregido en otra terminal)");
    if (antes.hay && conAplicaciones) {
      // The applications by the vouchers that wrote them.
      const auto aplicante = [&](const QString& a) {
        const QString lado = a.section(QLatin1Char('>'), 0, 0);
        const QString otro = a.section(QLatin1Char('>'), 1).section(QLatin1Char('='), 0, 0);
        // The row of another voucher: the one that is not this one.
        const QString propio = Tc4(tc).trimmed() + QLatin1Char(' ') + vb::Trim(id);
        const QString ajeno = lado.compare(propio, Qt::CaseInsensitive) == 0 ? otro : lado;
        return Legible(ajeno.section(QLatin1Char(' '), 0, 0), ajeno.section(QLatin1Char(' '), 1));
      };
      QStringList nuevas, quitadas;
      QStringList resto = antes.aplicaciones;
      for (const QString& a : ahora.aplicaciones) {
        if (!resto.removeOne(a) && !nuevas.contains(aplicante(a))) nuevas << aplicante(a);
      }
      for (const QString& a : resto) {
        if (!quitadas.contains(aplicante(a))) quitadas << aplicante(a);
      }
      // A voucher on both sides kept its application with another amount.
      QStringList cambiadas;
      for (const QString& v : nuevas) {
        if (quitadas.contains(v)) cambiadas << v;
      }
      for (const QString& v : cambiadas) {
        nuevas.removeAll(v);
        quitadas.removeAll(v);
      }
      if (!nuevas.isEmpty())
        motivos << QStringLiteral("se le aplico ") + nuevas.join(QStringLiteral(", "));
      if (!cambiadas.isEmpty())
        motivos << QStringLiteral("cambio el importe aplicado de ") + cambiadas.join(QStringLiteral(", "));
      if (!quitadas.isEmpty())
        motivos << QStringLiteral("cambio o se quito la aplicacion de ") + quitadas.join(QStringLiteral(", "));
    }
  }
  if (motivos.isEmpty()) motivos << QStringLiteral("fue modificado en otra terminal");
  return motivos;
}

}  // namespace

QStringList Sentencias(const QString& tc, const QString& id, const QString& version,
                       std::vector<SentenciaExigida>& exigidas) {
  return SentenciasCon(tc, id, version, true, kCambio, exigidas);
}

bool EsCambio(const QString& mensaje) { return mensaje == kCambio; }

QString Cambio(const QString& tc, const QString& id, const QString& version) {
  return QStringLiteral("El comprobante ") + Legible(tc, id) +
         QStringLiteral(" cambio desde que se cargo para corregirlo: ") +
         Motivos(tc, id, version, true).join(QStringLiteral("; ")) +
         QStringLiteral(".\r\nNo se grabo nada de la correccion. Vuelva a cargar el comprobante para corregirlo como esta "
                        "ahora.");
}

QStringList SentenciasOrigen(const QString& tc, const QString& id, const QString& version, bool conAplicaciones,
                             std::vector<SentenciaExigida>& exigidas) {
  return SentenciasCon(tc, id, version, conAplicaciones,
                       kCambioOrigen + Tc4(tc).trimmed() + QLatin1Char('|') + vb::Trim(id) + QLatin1Char('|') +
                           (conAplicaciones ? QLatin1Char('1') : QLatin1Char('0')),
                       exigidas);
}

bool EsCambioOrigen(const QString& mensaje, QString& tc, QString& id, bool& conAplicaciones) {
  if (!mensaje.startsWith(kCambioOrigen)) return false;
  const QStringList partes = mensaje.mid(kCambioOrigen.size()).split(QLatin1Char('|'));
  if (partes.size() != 3) return false;
  tc = partes[0];
  id = partes[1];
  conAplicaciones = partes[2] == QLatin1String("1");
  return true;
}

QString CambioOrigen(const QString& tc, const QString& id, const QString& version, bool conAplicaciones) {
  return QStringLiteral("El comprobante ") + Legible(tc, id) +
         QStringLiteral(", del que se cargo este comprobante, cambio desde que se cargo: ") +
         Motivos(tc, id, version, conAplicaciones).join(QStringLiteral("; ")) +
         QStringLiteral(".\r\nNo se grabo nada del comprobante. Vuelva a cargarlo de ") + Legible(tc, id) +
         QStringLiteral(" como esta ahora.");
}

}  // namespace voucher::version
