// The free numeric article code.
#include "lookup/maestros/CodigoLibre.h"

#include <cmath>
#include <exception>

#include "data/Pasos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

constexpr int kMaximoEnHuecos = 1000;
constexpr int kMaximoTotal = 2000;
constexpr int kLargoMaximo = 15;

bool SoloDigitos(const QString& texto) {
  for (const QChar c : texto) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return !texto.isEmpty();
}

}  // namespace

QString BuscaCodigoLibre(double Desde) {
  QString& error = Estado().ErrorCodigoLibre;
  error.clear();
  const QString codigo = vb::Trim(RecorreCodigos(Desde < 0 ? 0 : Desde));
  if (codigo.isEmpty() && error.isEmpty()) error = QStringLiteral("no se encontro un numero libre");
  return codigo;
}

QString RecorreCodigos(double Desde) {
  double actual = 0;
  bool fijado = false;
  int probados = 0;
  if (Desde > 0) {
    actual = std::floor(Desde);
    fijado = true;
  }
  data::DB_Dll& db = maestros::Principal();
  // The scan reports its failures only through ErrorCodigoLibre.
  const data::SinMensajesDb silencio(db);
  try {
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WITH (NOLOCK) "
                                       "WHERE IDARTICULO LIKE ' %' ORDER BY IDARTICULO"),
                    rs);
    while (!rs.Eof()) {
      const QString codigo = vb::Trim(maestros::Campo(rs, QStringLiteral("IDARTICULO")));
      rs.MoveNext();
      if (codigo.length() > kLargoMaximo || !SoloDigitos(codigo)) continue;
      const double n = codigo.toDouble();
      if (!fijado) {
        actual = n;
        fijado = true;
        continue;
      }
      if (n <= actual) continue;
      while (actual + 1 < n && probados < kMaximoEnHuecos) {
        const double candidato = actual + 1;
        ++probados;
        const QString texto = FormateaCodigoNuevo(candidato);
        if (!CodigoOcupado(texto)) {
          db.CierraRecordset(rs);
          return texto;
        }
        actual = candidato;
      }
      actual = n;
    }
    db.CierraRecordset(rs);
  } catch (const std::exception& e) {
    // The scan stops; the reason is kept for the caller's message (no dialog).
    QString& error = Estado().ErrorCodigoLibre;
    error += (error.isEmpty() ? QString() : QStringLiteral(" / ")) + QStringLiteral("recorrido: ") +
             data::ErrorCapturado::De(e).descripcion;
    return QString();
  }
  while (probados < kMaximoTotal) {
    const double candidato = actual + 1;
    ++probados;
    const QString texto = FormateaCodigoNuevo(candidato);
    if (!CodigoOcupado(texto)) return texto;
    actual = candidato;
  }
  return QString();
}

QString FormateaCodigoNuevo(double Numero) {
  QString texto = QString::number(std::round(Numero), 'f', 0);
  if (vb::Trim(Cfg(QStringLiteral("ART_RellenarCodigo"))).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0) {
    const int ancho = static_cast<int>(std::round(util::TextoANumero(Cfg(QStringLiteral("ART_AnchoCodigo")))));
    if (ancho > texto.length()) texto = QString(ancho - texto.length(), QLatin1Char('0')) + texto;
  }
  return texto;
}

bool CodigoOcupado(const QString& Codigo) {
  const QString codigo = vb::Trim(Codigo);
  if (codigo.isEmpty()) return true;
  data::DB_Dll& db = maestros::Principal();
  const data::SinMensajesDb silencio(db);
  try {
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM V_MA_ARTICULOS WITH (NOLOCK) WHERE IDARTICULO IN (") +
                            maestros::Texto(db, util::CodigoSQL(codigo, 25)) + QStringLiteral(", ") +
                            maestros::Texto(db, codigo) + QStringLiteral(")"),
                    rs);
    const double cantidad = maestros::HayFila(rs) ? util::TextoANumero(rs.Fields(0).Value()) : 0;
    db.CierraRecordset(rs);
    return cantidad > 0;
  } catch (const std::exception& e) {
    // The code counts as taken, so that the scan goes on; the reason is kept for the caller.
    Estado().ErrorCodigoLibre = data::ErrorCapturado::De(e).descripcion;
    return true;
  }
}

}  // namespace ModGlobal
