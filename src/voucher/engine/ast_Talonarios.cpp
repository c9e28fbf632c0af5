// ast: choosing the book of a voucher type, and the point-of-sale check of the header.
#include <functional>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/FilaUsuario.h"
#include "data/SesionDatos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"
#include "voucher/engine/ast_Libros.h"

namespace ast {

using vb::Igual;

namespace interno {

namespace {

// The rows of the statement whose text in `columna` `toma` accepts (every row without `toma`).
// `leido` (when given) tells whether the statement could be read.
QList<Libro> LeeLibrosSi(const QString& sql, const QString& columna, const std::function<bool(const QString&)>& toma,
                         bool* leido = nullptr) {
  QList<Libro> libros;
  ado::Recordset rs;
  const bool abierto = Abre(sql, rs);
  if (leido) *leido = abierto;
  if (abierto) {
    ado::Fields& campos = rs.Fields();
    // The column names are the same on every row; a name that comes twice keeps its last column.
    QStringList nombres;
    nombres.reserve(campos.Count());
    for (int i = 0; i < campos.Count(); ++i) nombres << campos.Item(i).Name().toUpper();
    const int filtro = toma ? static_cast<int>(nombres.lastIndexOf(columna.toUpper())) : -1;
    while (!rs.Eof()) {
      if (!toma || toma(filtro >= 0 ? util::TextoCampo(campos.Item(filtro)) : QString())) {
        Libro libro;
        libro.columnas.reserve(nombres.size());
        for (int i = 0; i < nombres.size(); ++i) libro.columnas.insert(nombres[i], util::TextoCampo(campos.Item(i)));
        libros.push_back(std::move(libro));
      }
      rs.MoveNext();
    }
  }
  Db().CierraRecordset(rs);
  return libros;
}

}  // namespace

QList<Libro> LeeLibros(const QString& sql) { return LeeLibrosSi(sql, QString(), nullptr); }

bool MismaSucursal(const Libro& libro, const QString& letra, const QString& sucursal) {
  return util::TextoANumero(libro[letra + QStringLiteral("_SUC_DEFAULT")]) == util::TextoANumero(sucursal);
}

QList<Libro> LibrosOrdenados(const QString& tipo) {
  const QString codigo = util::CodigoSQL(vb::Trim(tipo));
  if (!Db().gCnn.ReadMemo()) {
    return LeeLibros(QStringLiteral("SELECT * FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") + Lit(codigo) +
                     QStringLiteral(" ORDER BY TALONARIO"));
  }
  // During a save (the connection's read memo on) the books of every type are read once, in one
  // statement, and each type asked for takes its own from them, compared as the server compares
  // texts (letter case and trailing blanks ignored). The rows are the memo's, the same for the
  // whole run of the memo: each type asked for is taken from them once for the run (the same
  // statement again is the memo's answer) and kept; only that type's rows become books.
  struct LibrosDeLaCorrida {
    quint64 corrida = 0;
    QHash<QString, QList<Libro>> porTipo;  // by the type as asked for
  };
  thread_local LibrosDeLaCorrida memo;
  const quint64 corrida = Db().gCnn.ReadMemoRun();
  if (memo.corrida != corrida) {
    memo = LibrosDeLaCorrida();
    memo.corrida = corrida;
  }
  const QString buscado = vb::RTrim(codigo);
  const auto hecho = memo.porTipo.constFind(buscado);
  if (hecho != memo.porTipo.cend()) return *hecho;
  bool leido = false;
  QList<Libro> delTipo = LeeLibrosSi(
      ConsultaLibrosDeLaGrabacion(), QStringLiteral("CODIGO"),
      [&buscado](const QString& tipoDelLibro) { return Igual(vb::RTrim(tipoDelLibro), buscado); }, &leido);
  // A read that failed is not kept: the next time the type is asked for it is read again.
  if (!leido) return {};
  memo.porTipo.insert(buscado, delTipo);
  return delTipo;
}

}  // namespace interno

using namespace interno;

QString ConsultaLibrosDeLaGrabacion() {
  return QStringLiteral("SELECT * FROM V_TA_CPTE with(nolock) ORDER BY CODIGO, TALONARIO");
}

QString ConsultaTalonarioDelUsuario() {
  return QStringLiteral("SELECT * FROM TA_USUARIOS with(nolock) WHERE NOMBRE = ") + Lit(data::SesionDatos::Actual().UsuarioActual);
}

namespace {

QString LibrosDelTipo(const QString& tipo) {
  return QStringLiteral("SELECT * FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") + Lit(util::CodigoSQL(tipo));
}

// The books of the business unit and those of no unit, the unit's own first, each group lowest
// book first.
QList<Libro> DeLaUnidad(const QList<Libro>& todos, const QString& unegocio) {
  const QString unidad = util::CodigoSQL(unegocio);
  QList<Libro> propios, sinUnidad;
  for (const Libro& l : todos) {
    const QString valor = l[QStringLiteral("UNEGOCIO")];
    if (valor.isEmpty()) {
      sinUnidad.push_back(l);
    } else if (Igual(vb::RTrim(valor), vb::RTrim(unidad))) {
      propios.push_back(l);
    }
  }
  return propios + sinUnidad;
}

}  // namespace

QHash<QString, QString> PrimerLibroDelComprobante(const QString& tipo) {
  const QList<Libro> libros = LibrosOrdenados(tipo);
  return libros.isEmpty() ? QHash<QString, QString>() : libros.first().columnas;
}

void Obtener_Nro_Comprobante_Contable(const QString& tipoPedido, QString& sucursal, QString& numero, QString& letra,
                                      bool& modificaNumeracion, const QString& vence, const QString& unegocio,
                                      QString& nroHasta) {
  const QString tipo = vb::Trim(tipoPedido);
  bool agotados = false;
  bool filtroLetras = false;
  bool filtroSucursal = false;
  QList<Libro> libros;
  QString sucRespaldo, nroRespaldo;

  // A book passes the filter of the letters or of the point of sale asked for with "*".
  auto pasaFiltro = [&](const Libro& l) {
    if (filtroSucursal) return util::TextoANumero(l[QStringLiteral("A_SUC_DEFAULT")]) == util::TextoANumero(sucursal);
    if (filtroLetras) return l[QStringLiteral("Letras")].contains(vb::Trim(letra), Qt::CaseInsensitive);
    return true;
  };
  auto filtra = [&](const QList<Libro>& todos) {
    QList<Libro> r;
    for (const Libro& l : todos) {
      if (pasaFiltro(l)) r.push_back(l);
    }
    return r;
  };

  data::CorrerPasos(
      {
          [&] {
            // The logged user's own point of sale and letters for invoices, notes and work orders.
            if (!vb::IgualAAlguno(tipo, {"OT", "FC", "NC", "ND"}) || !vb::Trim(sucursal).isEmpty()) return true;
            const QString usuario = data::SesionDatos::Actual().UsuarioActual;
            // During the start-up the user's row it keeps serves, when it is the row of exactly
            // this name (the table's key): the same row the query finds.
            const data::FilaUsuario* fila =
                data::AmbitoFilaUsuario::Activo() ? data::FilaUsuarioGuardada(Db(), usuario) : nullptr;
            if (fila && fila->Existe() && !usuario.startsWith(QLatin1Char(' ')) &&
                Igual(vb::RTrim(util::TextoCampo(fila->Campo(QStringLiteral("NOMBRE")))), vb::RTrim(usuario))) {
              // A column the table lacks reads empty, as Campo reads it.
              const auto columna = [&](const QString& nombre) {
                try {
                  return vb::Trim(util::TextoCampo(fila->Campo(nombre)));
                } catch (const vb::VbError&) {
                  // A column the user table lacks reads empty, as the query's row would give it.
                  return QString();
                }
              };
              const QString sucot = columna(QStringLiteral("sucot"));
              if (!sucot.isEmpty() && sucot != QLatin1String("0000")) {
                sucursal = QStringLiteral("*") + sucot;
                const QString letot = columna(QStringLiteral("letot"));
                if (!letot.isEmpty()) letra = letot;
              }
              return true;
            }
            ado::Recordset rs;
            if (Abre(ConsultaTalonarioDelUsuario(), rs)) {
              const QString sucot = vb::Trim(Campo(rs, QStringLiteral("sucot")));
              if (!sucot.isEmpty() && sucot != QLatin1String("0000")) {
                sucursal = QStringLiteral("*") + sucot;
                const QString letot = vb::Trim(Campo(rs, QStringLiteral("letot")));
                if (!letot.isEmpty()) letra = letot;
              }
            }
            Db().CierraRecordset(rs);
            return true;
          },
          [&] {
            if (vb::Trim(letra).isEmpty()) letra = QStringLiteral("X");
            const QString l = vb::Trim(letra);
            if (l.size() > 1 && l.startsWith(QLatin1Char('*'))) {
              letra = l.mid(1);
              filtroLetras = true;
            }
            const QString s = vb::Trim(sucursal);
            if (s.size() > 1 && s.startsWith(QLatin1Char('*'))) {
              sucursal = s.mid(1);
              filtroSucursal = true;
              filtroLetras = false;
            }
            if (filtroLetras || filtroSucursal) {
              if (filtra(LibrosOrdenados(tipo)).isEmpty()) filtroLetras = filtroSucursal = false;
            }
            return true;
          },
          [&] {
            const QList<Libro> todos = LibrosOrdenados(tipo);
            if (vb::Trim(unegocio).isEmpty()) {
              libros = filtra(todos);
            } else {
              libros = filtra(DeLaUnidad(todos, unegocio));
              if (libros.isEmpty()) libros = todos;
            }
            if (libros.isEmpty()) {
              sucursal = QStringLiteral("1");
              numero = QStringLiteral("1");
              letra = QStringLiteral("X");
              return false;
            }
            return true;
          },
          [&] {
            for (const Libro& libro : libros) {
              const QString letras = libro[QStringLiteral("Letras")];
              if (!letras.contains(vb::Trim(letra), Qt::CaseInsensitive) && !Igual(tipo, QStringLiteral("OT"))) {
                letra = letras.left(1);
              }
              if (vb::Trim(letra).isEmpty()) letra = QStringLiteral("X");
              const QString L = LetraColumna(letra);
              const QString ultimo = L.isEmpty() ? QString() : vb::Trim(libro[L + QStringLiteral("_ULTIMO_NRO")]);
              const QString hasta = L.isEmpty() ? QString() : vb::Trim(libro[L + QStringLiteral("_NRO_HASTA")]);
              const double nUltimo = util::TextoANumero(ultimo);
              const double nHasta = util::TextoANumero(hasta);
              if (ultimo.isEmpty() || hasta.isEmpty() || nHasta == 0 || nUltimo >= nHasta) {
                agotados = true;
                continue;
              }
              const QString venceLibro = vb::Trim(libro[QStringLiteral("Vence") + L]);
              if (!vence.isEmpty() && !venceLibro.isEmpty() && vence > venceLibro) continue;
              const QString sucLibro = libro[L + QStringLiteral("_SUC_DEFAULT")];
              const qint64 siguiente = static_cast<qint64>(nUltimo) == 0 ? 1 : static_cast<qint64>(nUltimo);
              sucRespaldo = Ceros(static_cast<qint64>(util::TextoANumero(sucLibro)), 4);
              nroRespaldo = Ceros(siguiente, 8);
              if (vb::IgualAAlguno(tipo, {"FP", "FC", "NC", "ND", "OT", "PR"}) && !vb::Trim(sucursal).isEmpty() &&
                  !vb::Trim(sucLibro).isEmpty() && !MismaSucursal(libro, L, sucursal)) {
                continue;
              }
              sucursal = sucRespaldo;
              numero = nroRespaldo;
              nroHasta = Ceros(static_cast<qint64>(nHasta), 8);
              TalonarioActual() = static_cast<std::int16_t>(util::TextoANumero(libro[QStringLiteral("TALONARIO")]));
              modificaNumeracion = ModGlobal::ValorBooleano(libro[QStringLiteral("Modificanumeracion")], true);
              agotados = false;
              break;
            }
            return true;
          },
          [&] {
            letra = vb::Trim(letra);
            if (numero.isEmpty()) {
              sucursal = sucRespaldo;
              numero = nroRespaldo;
            }
            if (agotados) {
              ui::Operador::Actual().MsgBox(QStringLiteral("Todos los talonarios del comprobante ") + tipo +
                                            QStringLiteral(" se encuentran utilizados, debe dar de alta un nuevo talonario para el comprobante ") +
                                            tipo);
            }
            return true;
          },
      },
      Manejador(QStringLiteral("Obtener_Nro_Comprobante_Contable")));
}

bool ProximoNroComprobante(const QString& tipo, const QString& sucursal, const QString& letra, QString& numero,
                           bool verificaAsientos, const QString& unegocio) {
  bool respuesta = false;
  bool externo = false;
  // Each step goes on past its failure, as the header's check expects an answer.
  if (vb::Trim(sucursal) == QLatin1String("9900")) respuesta = true;
  data::IgnoraErrores([&] {
    const QList<Libro> libros = LibrosOrdenados(tipo);
    const QString valor = libros.isEmpty() ? QString() : vb::Trim(libros.first()[QStringLiteral("EXTERNO")]);
    externo = !valor.isEmpty() && ModGlobal::ValorBooleano(valor, true);
  });
  if (externo) return true;
  data::IgnoraErrores([&] {
    const QList<Libro> libros = LibrosOrdenados(tipo);
    for (const Libro& libro : libros) {
      if (!MismaSucursal(libro, QStringLiteral("A"), sucursal)) continue;
      respuesta = true;
      const QString L = LetraColumna(letra);
      if (!L.isEmpty()) {
        const QString ultimo = libro[L + QStringLiteral("_ULTIMO_NRO")];
        if (!ultimo.isEmpty()) numero = Ceros(static_cast<qint64>(util::TextoANumero(ultimo)), 8);
      }
      QString texto;
      if (verificaAsientos && NumeroAsientoComprobante(tipo, sucursal, numero, letra, texto, QString(), true)) {
        ado::Recordset rs;
        if (Abre(QStringLiteral("SELECT MAX(NUMERO) AS ULTIMO FROM MV_ASIENTOS with(nolock) WHERE TC = ") +
                     Lit(util::CodigoSQL(tipo)) + QStringLiteral(" AND SUCURSAL = ") + Lit(sucursal) +
                     QStringLiteral(" AND LETRA = ") + Lit(letra),
                 rs)) {
          const QString maximo = Campo(rs, QStringLiteral("ULTIMO"));
          numero = maximo.isEmpty() ? QStringLiteral("00000001")
                                    : Ceros(static_cast<qint64>(util::TextoANumero(maximo)) + 1, 8);
        } else {
          numero = QStringLiteral("00000001");
        }
        Db().CierraRecordset(rs);
      }
      break;
    }
  });
  data::IgnoraErrores([&] {
    if (vb::Trim(unegocio).isEmpty()) return;
    const QList<Libro> libros = LeeLibros(LibrosDelTipo(tipo) + QStringLiteral(" AND (UNEGOCIO = ") +
                                          Lit(util::CodigoSQL(unegocio)) + QStringLiteral(" OR UNEGOCIO IS NULL)"));
    bool hay = false;
    for (const Libro& libro : libros) hay = hay || MismaSucursal(libro, QStringLiteral("A"), sucursal);
    if (!hay) {
      ui::Operador::Actual().MsgBox(QStringLiteral("La unidad de negocio actual es distinta al punto de venta utilizado"),
                                    ui::vbInformation | ui::vbOKOnly, QStringLiteral("Aviso al operador"));
      respuesta = false;
    }
  });
  return respuesta;
}

}  // namespace ast
