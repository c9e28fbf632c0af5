// ast: the numbering alias of a voucher type, the number-range check of a book and the store of a
// book's counter.
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"
#include "voucher/engine/ast_Libros.h"

namespace ast {

using namespace interno;
using vb::Igual;

namespace {


// The current book of the type (TalonarioActual), taken from the type's books.
QList<Libro> LibroActual(const QString& tipo) {
  // The comparison is by number, not by text. The list is empty when the shared TalonarioActual()
  // names no book of this type, and callers must check that before taking the first.
  QList<Libro> actual;
  for (const Libro& l : LibrosOrdenados(tipo)) {
    if (util::TextoANumero(l[QStringLiteral("TALONARIO")]) == TalonarioActual()) actual.push_back(l);
  }
  return actual;
}

// Numbering is free only when the book lets the number be changed and both bounds for the letter
// are zero. A single bound other than zero brings the range check back, whatever the flag says.
bool LibreNumeracion(const Libro& libro, const QString& L) {
  return ModGlobal::ValorBooleano(libro[QStringLiteral("Modificanumeracion")], false) &&
         util::TextoANumero(libro[L + QStringLiteral("_NRO_HASTA")]) == 0 &&
         util::TextoANumero(libro[L + QStringLiteral("_NRO_DESDE")]) == 0;
}

}  // namespace

// Lets one type use the books of another: if the setting NUM_NCC holds FCC, NCC is numbered as
// FCC. The alias is followed one step only, and without a setting the type comes back as it was
// given.
QString TcNumeracion(const QString& tc) {
  const QString valor = vb::Trim(Cfg(QStringLiteral("NUM_") + vb::Trim(tc)));
  return valor.isEmpty() ? tc : valor;
}

// Besides answering, this moves the shared TalonarioActual() to the book whose range holds the
// number. GrabaUltimoNroComprobante calls it for that effect. A blank letter is changed to X in
// the caller's variable, and mensaje is emptied on success.
bool ValidaNumeroComprobante(const QString& tc, const QString& sucursal, const QString& numero, QString& letra,
                             QString& mensaje, const QString& fecha) {
  const qint64 nro = NumeroInicial(numero);
  // This is only the starting answer. The range checks can turn it to false but never back to
  // true, while the branches for external types and for free numbering replace it.
  bool resultado = nro > 0;
  const QString l = vb::Trim(letra);
  if (!l.isEmpty() && LetraColumna(l).isEmpty()) {
    mensaje = QStringLiteral(" La letra Informada no es Valida, la misma debe ser ") + QStringLiteral("A,B,C,E,R,X,M");
    return false;
  }
  if (l.isEmpty()) letra = QStringLiteral("X");
  // L is the prefix of the book's columns for the letter: a blank letter gives X, and so
  // X_NRO_DESDE and X_NRO_HASTA.
  const QString L = l.isEmpty() ? QStringLiteral("X") : LetraColumna(l);

  const QList<Libro> libros = LibrosOrdenados(tc);
  // The books come ordered by TALONARIO, so the lowest one decides whether the whole type counts
  // as external.
  const QString externoTipo = libros.isEmpty() ? QString() : vb::Trim(libros.first()[QStringLiteral("EXTERNO")]);
  if (!externoTipo.isEmpty() && ModGlobal::ValorBooleano(externoTipo, true)) {
    // External numbers are not compared with any range. What is refused here is an FCC, NDC or NCC
    // with letter R or X.
    const bool compraInterna = (Igual(vb::Trim(tc), QStringLiteral("FCC")) || Igual(vb::Trim(tc), QStringLiteral("NDC")) ||
                                Igual(vb::Trim(tc), QStringLiteral("NCC"))) &&
                               (L == QLatin1String("R") || L == QLatin1String("X"));
    resultado = !compraInterna;
  } else {
    bool marcaExterna = false;
    // Walks the books of this point of sale. With ranges 1 to 100 in book 1 and 101 to 200 in book
    // 2, number 150 selects book 2; if ranges overlap, the highest book wins because the loop goes
    // on after a match. If none holds the number, TalonarioActual() stays as it was and the checks
    // below measure against that book.
    for (const Libro& libro : libros) {
      if (!MismaSucursal(libro, L, sucursal)) continue;
      const QString ext = libro[QStringLiteral("Externo")];
      marcaExterna = !ext.isEmpty() && ModGlobal::ValorBooleano(ext, true);
      // An external or free book ends the search before its bounds are read, and leaves
      // TalonarioActual() unchanged.
      if (marcaExterna || LibreNumeracion(libro, L)) break;
      const double desde = util::TextoANumero(libro[L + QStringLiteral("_NRO_DESDE")]);
      const double hasta = util::TextoANumero(libro[L + QStringLiteral("_NRO_HASTA")]);
      if (desde <= nro && nro <= hasta) {
        TalonarioActual() = static_cast<std::int16_t>(util::TextoANumero(libro[QStringLiteral("TALONARIO")]));
      }
    }
    const QList<Libro> actual = LibroActual(tc);
    if (actual.isEmpty()) {
      mensaje = QStringLiteral("Debe configurar la numeracioN de Comprobantes");
      resultado = false;
    } else if (marcaExterna || LibreNumeracion(actual.first(), L)) {
      resultado = true;
    } else {
      const Libro& libro = actual.first();
      const QString control = QString::number(TalonarioActual());
      const QString vence = vb::Trim(libro[QStringLiteral("Vence") + L]);
      // The expiry is tested only when both texts are dates, so a caller without a date can pass
      // an empty one. A voucher dated exactly at the expiry still passes.
      if (!vb::Trim(fecha).isEmpty() && !vence.isEmpty() && vb::IsDate(vb::Variant(vence)) &&
          vb::IsDate(vb::Variant(fecha)) &&
          vb::CDate(vb::Variant(vence)).serial < vb::CDate(vb::Variant(fecha)).serial) {
        mensaje = QStringLiteral("El rango de numeracion del comprobante ") + tc + QStringLiteral(" Control nro: ") + control +
                  QStringLiteral(" se encuenta vencida...! Debe dar de alta un nuevo talonario para el comprobante ") + tc;
        resultado = false;
      }
      const QString desde = libro[L + QStringLiteral("_NRO_DESDE")];
      const QString hasta = libro[L + QStringLiteral("_NRO_HASTA")];
      // Both bounds belong to the range: with 1 to 100, number 100 passes and 101 fails. They are
      // tested only while the answer is still true, so an expired book reports just its expiry.
      if (resultado && nro < util::TextoANumero(desde)) {
        mensaje += QStringLiteral("\r") + QStringLiteral("El Nomero de comprobante (") + QString::number(nro) +
                   QStringLiteral(") no respeta el parametro NRO DESDE del comprobante (") + desde +
                   QStringLiteral(") , Nro de Control: ") + control;
        resultado = false;
      } else if (resultado && nro > util::TextoANumero(hasta)) {
        mensaje += QStringLiteral("\r") + QStringLiteral("El Nomero de comprobante (") + QString::number(nro) +
                   QStringLiteral(") no respeta el parametro NRO HASTA del comprobante (") + hasta +
                   QStringLiteral(") , Nro de Control: ") + control;
        resultado = false;
      }
      // Added on success too, which is why the message is cleared at the end.
      mensaje += QStringLiteral("\r\r") + QStringLiteral("Verifique los datos desde la TABLA DE COMPROBANTES y vuelta a Intentarlo");
    }
  }
  if (resultado) mensaje.clear();
  return resultado;
}

// With devuelveSQL the update is handed back in sql for the caller to run; otherwise it is
// executed here. The steps share L, filas and the two flags, so each relies on the ones before it.
void GrabaUltimoNroComprobante(const QString& tc, const QString& sistema, const QString& sucursal,
                               const QString& numeroAGrabar, QString& letra, bool devuelveSQL, QString& sql,
                               bool fuerzaControl) {
  const QString tipo = TcNumeracion(tc);
  const QString codigo = util::CodigoSQL(vb::Trim(tipo));
  if (vb::Trim(letra).isEmpty()) letra = QStringLiteral("X");
  QString L;
  QList<Libro> filas;
  bool enTablaComprobantes = false;
  bool controlar = false;
  const vb::Currency aGrabar = util::TextoAImporte(numeroAGrabar);
  const QString literal = Num(numeroAGrabar);
  // The counter only rises: the statement of a script also requires it to be below the number
  // when the script runs, so that a later save of another station is never undone.
  const auto guarda = [&] {
    // A comparison with NULL is never true in SQL, so a counter not used yet needs its own test.
    // With 120 stored, an update to 118 matches no row.
    return QStringLiteral(" AND (") + L + QStringLiteral("_ULTIMO_NRO IS NULL OR ") + L + QStringLiteral("_ULTIMO_NRO < ") +
           literal + QStringLiteral(")");
  };

  data::CorrerPasos(
      {
          [&] {
            L = LetraColumna(letra);
            if (L.isEmpty()) {
              vb::Raise(5, QStringLiteral("GrabaUltimoNroComprobante"),
                        QStringLiteral(" La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M"));
            }
            QString mensaje;
            QString letraCheck = L;
            // The answer is ignored: the call is made so that TalonarioActual() points to the book
            // of this number before the next step looks it up. The letter goes in as a copy.
            ValidaNumeroComprobante(tipo, sucursal, numeroAGrabar, letraCheck, mensaje, QString());
            return true;
          },
          [&] {
            filas = LibroActual(tipo);
            if (filas.isEmpty()) {
              // Without a current book in the type's own list, the same code and book number are
              // looked for in TA_Comprobantes, within the given system. The flag set here later
              // picks the table to update.
              filas = LeeLibros(QStringLiteral("SELECT * FROM TA_Comprobantes WHERE CODIGO = ") + Lit(codigo) +
                                QStringLiteral(" AND SISTEMA = ") + Lit(vb::Trim(sistema)) +
                                QStringLiteral(" AND TALONARIO = ") + QString::number(TalonarioActual()));
              enTablaComprobantes = !filas.isEmpty();
            }
            if (!filas.isEmpty()) return true;
            const QList<Libro> delTipo = LibrosOrdenados(tipo);
            if (delTipo.isEmpty()) {
              ui::Operador::Actual().MsgBox(
                  QStringLiteral("Error en grabacion del Comprobante, no se ha encontrado el comprobante configurado"),
                  ui::vbCritical | ui::vbOKOnly, QStringLiteral("ATENCION"));
            } else {
              const QString ext = delTipo.first()[QStringLiteral("Externo")];
              if (!ext.isEmpty() && ModGlobal::ValorBooleano(ext, true)) sql.clear();
            }
            return false;
          },
          [&] {
            const Libro& libro = filas.first();
            // A book of another point of sale keeps its counter. The comparison is by number, so
            // 0001 equals 1.
            if (util::TextoANumero(libro[L + QStringLiteral("_SUC_DEFAULT")]) != util::TextoANumero(sucursal)) return false;
            const QString ultimo = libro[L + QStringLiteral("_ULTIMO_NRO")];
            // Amounts are compared, not texts, since as text 99 would come after 100. A book from
            // TA_Comprobantes takes the number without this comparison.
            const bool avanza = enTablaComprobantes || ultimo.isEmpty() || aGrabar > util::TextoAImporte(ultimo);
            const QString tabla = enTablaComprobantes ? QStringLiteral("TA_Comprobantes") : QStringLiteral("V_TA_CPTE");
            QString donde = QStringLiteral(" WHERE CODIGO = ") + Lit(codigo);
            if (enTablaComprobantes) donde += QStringLiteral(" AND SISTEMA = ") + Lit(vb::Trim(sistema));
            donde += QStringLiteral(" AND TALONARIO=") + QString::number(TalonarioActual());
            if (devuelveSQL) {
              if (avanza) {
                sql = QStringLiteral(" UPDATE ") + tabla + QStringLiteral(" SET ") + L + QStringLiteral("_ULTIMO_NRO = ") +
                      literal + donde + guarda();
              }
              // Set only on the path that returns a script, so a direct save adds no control row.
              // If the counter did not advance, sql still holds the caller's text and the insert
              // is appended to that.
              controlar = Igual(vb::Trim(libro[QStringLiteral("Sistema")]), QStringLiteral("Contable")) || fuerzaControl ||
                          Igual(vb::Trim(tipo), QStringLiteral("OC"));
            } else if (avanza) {
              const QString ahora = vb::Format(vb::Variant(vb::Clock::Actual().Now()), ModGlobal::FmtFechaHora());
              QString directo = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + L +
                                QStringLiteral("_ULTIMO_NRO = ") + literal + QStringLiteral(", FechaHora_Modificacion = ") +
                                Lit(ahora) + donde;
              if (!enTablaComprobantes) directo += guarda();
              Db().EjecutaConsultaSQL(directo);
            }
            return true;
          },
          [&] {
            if (!controlar) return true;
            const qint64 suc = static_cast<qint64>(util::TextoAImporte(sucursal).ToDouble());
            // Obtener_Nro_Comprobante_Contable offers the stored counter itself as the number to
            // use, so the number saved here is the next one and the control row takes the one
            // before: saving 124 records 123.
            const qint64 nro = static_cast<qint64>(aGrabar.ToDouble()) - 1;
            sql += QStringLiteral("\r\n") + QStringLiteral(" INSERT INTO V_MV_CTROL_CPTE (TC,SUCURSAL,NUMERO,LETRA) VALUES (") +
                   Lit(codigo) + QStringLiteral(",") + Lit(Ceros(suc, 4)) + QStringLiteral(",") + Lit(Ceros(nro, 8)) +
                   QStringLiteral(",") + Lit(L) + QStringLiteral(")") + QStringLiteral("\r\n");
            return true;
          },
      },
      Manejador(QStringLiteral("GrabaUltimoNroComprobante")));
}

}  // namespace ast
