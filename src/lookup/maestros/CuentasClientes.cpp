// Customer, supplier and account lookup.
#include "lookup/maestros/CuentasClientes.h"

#include <QStringList>

#include "lookup/maestros/Lecturas.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

// The tables the lookup may be asked to search, as the program names them.
const QStringList kTablasCuentas = {QStringLiteral("VT_CLIENTES"), QStringLiteral("VT_PROVEEDORES"),
                                    QStringLiteral("MA_CUENTAS"), QStringLiteral("MA_CUENTASSUC")};

}  // namespace

namespace {

QString ConsultaCuenta(data::DB_Dll& db, const QString& tabla, const QString& columna, const QString& codigo) {
  return QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" with(nolock) WHERE ") + columna +
         QStringLiteral(" = ") + maestros::Texto(db, codigo);
}

}  // namespace

QString ConsultaCliPro(const QString& Tabla, const QString& Codigo) {
  QString tabla = vb::Trim(Tabla).toUpper();
  if (!kTablasCuentas.contains(tabla)) return QString();
  if (tabla == QLatin1String("MA_CUENTASSUC")) tabla = QStringLiteral("MA_CUENTAS");
  return ConsultaCuenta(maestros::Principal(), tabla, QStringLiteral("CODIGO"), vb::Trim(Codigo));
}

bool ExisteCliPro(const QString& Tabla, QString& Codigo, ado::Recordset* Record, bool SoloLectura,
                  std::int32_t Sucursal) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset propio;
  ado::Recordset& rs = Record ? *Record : propio;
  const data::Manejador manejador = ManejadorError(QStringLiteral("ExisteCliPro"));
  const QString codigo = vb::Trim(Codigo);
  bool resultado = false;
  const auto lee = [&](const QString& tabla, const QString& columna) {
    maestros::Abrir(db, ConsultaCuenta(db, tabla, columna, codigo), rs, SoloLectura);
    return maestros::HayFila(rs);
  };

  if (Sucursal > 0) {
    maestros::Paso(manejador, [&] {
      maestros::Abrir(db,
                      QStringLiteral("SELECT * FROM MA_CUENTASSUC with(nolock) WHERE CODIGO = ") +
                          maestros::Texto(db, codigo) + QStringLiteral(" AND SUCURSAL = ") + QString::number(Sucursal),
                      rs, SoloLectura);
      resultado = maestros::HayFila(rs);
    });
    return resultado;
  }

  // The table is one of the program's own names; any other is not searched.
  QString tabla = vb::Trim(Tabla).toUpper();
  if (!kTablasCuentas.contains(tabla)) return false;
  if (tabla == QLatin1String("MA_CUENTASSUC")) tabla = QStringLiteral("MA_CUENTAS");

  if (!maestros::Paso(manejador, [&] { resultado = lee(tabla, QStringLiteral("CODIGO")); })) return resultado;

  const QString titulo = Estado().TituloClientes;
  if (!resultado && codigo.length() > 3 && tabla == QLatin1String("VT_CLIENTES") &&
      vb::Left(Codigo, 3).compare(vb::Left(titulo, 3), Qt::CaseInsensitive) == 0) {
    bool existe = false;
    if (!maestros::Paso(manejador, [&] { existe = lee(QStringLiteral("MA_CUENTAS"), QStringLiteral("CODIGO")); })) {
      return resultado;
    }
    if (existe) {
      bool actualizada = false;
      if (!maestros::Paso(manejador, [&] {
            QString sql = QStringLiteral("UPDATE MA_CUENTAS SET TIPOVISTA = 'CL' WHERE CODIGO = ") +
                          maestros::Texto(db, codigo);
            long filas = 0;
            db.EjecutaConsultaSQL(sql, filas);
            actualizada = db.gCnn.Errors().Count() == 0;
          })) {
        return resultado;
      }
      if (actualizada && !maestros::Paso(manejador, [&] { resultado = lee(tabla, QStringLiteral("CODIGO")); })) {
        return resultado;
      }
    }
  }

  if (!resultado) {
    maestros::Paso(manejador, [&] {
      resultado = lee(tabla, QStringLiteral("CODIGOOPCIONAL"));
      if (resultado) Codigo = maestros::Campo(rs, QStringLiteral("CODIGO"));
    });
  }
  return resultado;
}

QString NormalizaNumeroDocumento(QString& Numero, bool Cliente) {
  data::DB_Dll& db = maestros::Principal();
  const QString vista = Cliente ? QStringLiteral("VT_CLIENTES") : QStringLiteral("VT_PROVEEDORES");
  ado::Recordset rs;
  QString codigo;
  const auto busca = [&](const QString& candidato) {
    if (!db.ExisteEnTabla(vista, candidato, QStringLiteral("NUMERO_DOCUMENTO"), &rs, vb::Variant(8), QString(), true)) {
      return false;
    }
    codigo = maestros::Campo(rs, QStringLiteral("CODIGO"));
    db.CierraRecordset(rs);
    return true;
  };
  static const QStringList kSeparadores = {QStringLiteral("-"), QStringLiteral("/"), QStringLiteral("\\"),
                                           QStringLiteral("."), QStringLiteral(" ")};
  if (busca(Numero)) return codigo;
  QString limpio = Numero;
  for (const QString& s : kSeparadores) limpio.replace(s, QString(), Qt::CaseInsensitive);
  if (busca(limpio)) return codigo;
  Numero = vb::Trim(limpio);
  if (limpio.length() >= 7) {
    const int n = static_cast<int>(limpio.length());
    for (const QString& s : kSeparadores) {
      if (busca(vb::Left(limpio, 2) + s + vb::Mid(limpio, 3, n - 3) + s + vb::Right(limpio, 1))) return codigo;
    }
  }
  return QString();
}

bool ExisteCuenta(QString& Codigo, ado::Recordset* Record, bool SoloLectura, bool& PorCodigoOpcional) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset propio;
  ado::Recordset& rs = Record ? *Record : propio;
  const data::Manejador manejador = ManejadorError(QStringLiteral("ExisteCuenta"));
  bool resultado = false;
  const auto lee = [&](const QString& columna) {
    maestros::Abrir(db,
                    QStringLiteral("SELECT * FROM MA_CUENTAS with(nolock) WHERE ") + columna + QStringLiteral(" = ") +
                        maestros::Texto(db, Codigo),
                    rs, SoloLectura);
    return maestros::HayFila(rs);
  };
  const QString primera = PorCodigoOpcional ? QStringLiteral("CODIGOOPCIONAL") : QStringLiteral("CODIGO");
  if (!maestros::Paso(manejador, [&] {
        resultado = lee(primera);
        if (resultado) Codigo = maestros::Campo(rs, QStringLiteral("CODIGO"));
      })) {
    return resultado;
  }
  if (resultado) return true;
  if (PorCodigoOpcional) {
    maestros::Paso(manejador, [&] { resultado = lee(QStringLiteral("CODIGO")); });
  } else {
    maestros::Paso(manejador, [&] {
      resultado = lee(QStringLiteral("CODIGOOPCIONAL"));
      if (resultado) {
        PorCodigoOpcional = true;
        Codigo = maestros::Campo(rs, QStringLiteral("CODIGO"));
      }
    });
  }
  return resultado;
}

}  // namespace ModGlobal
