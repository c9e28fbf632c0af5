#include "lookup/ConsultaLike.h"

#include "common/forms/Archivos.h"
#include "data/DB_Dll.h"
#include "lookup/ConsultaStock.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/MascaraConsultas.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

using vb::IgualSinBlancos;
bool EsSi(const QString& clave) { return IgualSinBlancos(Cfg(clave), "SI"); }

QString Literal(const QString& texto) { return QLatin1Char('\'') + DuplicaApostrofes(texto) + QLatin1Char('\''); }

void SinDefinicion(const QString& de) {
  ui::Operador::Actual().MsgBox(QStringLiteral("No hay seleccionados campos personalizados para la consulta de ") + de,
                                ui::vbCritical, QStringLiteral("Aviso al Operador"));
}

// The condition of the table's record merged into `condicion`; false when the file has no
// record for it.
bool UneCondicionMascara(const QString& tabla, QString& condicion) {
  const auto registro = lookup::BuscaMascara(lookup::Lib_ClsCons3::Actual().gRutaMascaraConsultas, tabla);
  if (!registro) return false;
  const QString propia = lookup::LimpiaCampoMascara(registro->Condicion);
  if (vb::Trim(condicion).isEmpty()) {
    condicion = propia;
  } else if (!propia.isEmpty()) {
    condicion = propia + QStringLiteral(" and ") + condicion;
  }
  return true;
}

}  // namespace

void SubConsultaLike(QString& Tabla, QString& Texto, QString& Valor, double, bool PorCodigo, const QString& Condicion,
                     QString* Valor7, QString* Valor8, QString* Valor9) {
  lookup::Lib_ClsCons3& motor = lookup::Lib_ClsCons3::Actual();
  const QString dada = Tabla;
  bool conImagen = false;
  int limite = 1000;
  QString condicion;
  QString tabla = Tabla;
  QString columnas, busqueda, consulta;
  bool salir = false;
  bool clientesSinDefinicion = false;

  auto prepara = [&] {
    limite = lookup::Lib_ClsCons3::LimiteFilas();
    condicion = Condicion;
    if (EsTablaStock(tabla)) tabla = QStringLiteral("V_MA_ARTICULOS");
    const session::EstadoConfiguracion& cfg = Estado();
    if (Texto.compare(cfg.TituloClientes, Qt::CaseInsensitive) == 0 ||
        Texto.compare(cfg.TituloProveedores, Qt::CaseInsensitive) == 0) {
      Texto.clear();
    }
  };

  auto arma = [&]() -> bool {
    const QString texto = vb::Trim(Texto);
    const QString n = QString::number(limite);
    auto seleccion = [&](const QString& from) {
      return QStringLiteral("SELECT TOP ") + n + QLatin1Char(' ') + columnas + QStringLiteral(" FROM ") + from +
             QStringLiteral(" with(nolock)");
    };
    auto filtro = [&](const QString& from, const QString& coincidencia) {
      QString q = seleccion(from);
      if (!texto.isEmpty()) {
        q += QStringLiteral(" WHERE ") + coincidencia;
        if (!vb::Trim(condicion).isEmpty()) q += QStringLiteral(" AND ") + condicion;
      } else if (!vb::Trim(condicion).isEmpty()) {
        q += QStringLiteral(" WHERE ") + condicion;
      }
      return q;
    };
    const QString patron = Literal(QLatin1Char('%') + texto + QLatin1Char('%'));
    auto like = [&](const QString& col) { return col + QStringLiteral(" LIKE ") + patron; };

    if (IgualSinBlancos(tabla, "VT_CLIENTES") || IgualSinBlancos(tabla, "VT_CLIENTESvs")) {
      motor.CampoDevuelto = QStringLiteral("CODIGO");
      condicion = vb::Trim(condicion).isEmpty() ? QStringLiteral("Dada_De_Baja = 0")
                                                : condicion + QStringLiteral(" and Dada_De_Baja = 0");
      lookup::LeeMascaraConsulta(QStringLiteral("VT_CLIENTES"), columnas, busqueda);
      if (columnas == QLatin1String("*")) {
        SinDefinicion(QStringLiteral("Clientes"));
        clientesSinDefinicion = true;
        consulta = QStringLiteral("SELECT TOP ") + n + QStringLiteral(" * FROM VT_CLIENTES with(nolock)");
        return true;
      }
      consulta = filtro(Tabla, QLatin1Char('(') + like(busqueda) + QStringLiteral(" OR ") +
                                   like(QStringLiteral("NUMERO_DOCUMENTO")) + QLatin1Char(')'));
      return true;
    }
    if (IgualSinBlancos(tabla, "VT_PROVEEDORES")) {
      motor.CampoDevuelto = QStringLiteral("CODIGO");
      if (vb::Trim(condicion).isEmpty()) condicion = QStringLiteral("Dada_De_Baja = 0");
      lookup::LeeMascaraConsulta(QStringLiteral("VT_PROVEEDORES"), columnas, busqueda);
      if (columnas == QLatin1String("*")) {
        SinDefinicion(QStringLiteral("Proveedores"));
        return false;
      }
      consulta = filtro(QStringLiteral("VT_PROVEEDORES"), like(busqueda));
      return true;
    }
    if (IgualSinBlancos(tabla, "V_MA_ARTICULOS")) {
      if (texto.isEmpty() && Estado().ExigeClaveConsultaLikeArticulos) {
        ui::Operador::Actual().MsgBox(
            QStringLiteral("Atencion, por la gran cantidad de Articulos existentes al consultar se debe ingresar al "
                           "menos parte de la clave..."),
            ui::vbQuestion, QStringLiteral("Aviso al Operador"));
        return false;
      }
      motor.CampoDevuelto = QStringLiteral("IDARTICULO");
      const bool conLista = condicion.contains(QLatin1String("idlista"), Qt::CaseInsensitive);
      const QString join = conLista ? QStringLiteral(" LEFT OUTER JOIN V_MA_Precios ON ") + dada +
                                          QStringLiteral(".IdArticulo = V_MA_Precios.IdArticulo ")
                                    : QString();
      if (!texto.isEmpty() && PorCodigo) {
        condicion = vb::Trim(condicion).isEmpty() ? QStringLiteral("SUSPENDIDO = 0")
                                                  : condicion + QStringLiteral(" AND SUSPENDIDO = 0");
      }
      lookup::LeeMascaraConsulta(dada, columnas, busqueda);
      if (conImagen) {
        columnas += columnas.contains(QLatin1String("STK_MA_ARTICULOS"), Qt::CaseInsensitive)
                        ? QStringLiteral(",STK_MA_ARTICULOS.RutaImagen ")
                        : QStringLiteral(",RutaImagen ");
      }
      if (conLista) {
        columnas.replace(QLatin1String("STK_MA_ARTICULOS.PRECIO"), QLatin1String("V_MA_PRECIOS.PRECIO"), Qt::CaseInsensitive);
        columnas.replace(QLatin1String("V_MA_ARTICULOS.PRECIO"), QLatin1String("V_MA_PRECIOS.PRECIO"), Qt::CaseInsensitive);
        columnas = vb::Trim(columnas);
      }
      if (!texto.isEmpty() && PorCodigo) busqueda = dada + QStringLiteral(".IdArticulo");
      const bool comoLike = EsSi(QStringLiteral("UsaConsultaLike"));
      if (EsTablaStock(dada)) {
        Estado().DbDllPrincipal().EjecutaConsultaSQL(OpcionesSesionSQL());
        consulta = ArmaConsultaStock(limite, columnas, join, busqueda, texto, condicion, texto.isEmpty() || comoLike);
        return true;
      }
      consulta = seleccion(dada) + join;
      if (!texto.isEmpty()) {
        QString patronArticulo;
        if (comoLike) {
          QString t = texto;
          if (!PorCodigo) {
            t.replace(QLatin1Char(' '), QLatin1Char('%'));
            Texto.replace(QLatin1Char(' '), QLatin1Char('%'));
          }
          patronArticulo = QLatin1Char('%') + t + QLatin1Char('%');
        } else {
          patronArticulo = texto + QLatin1Char('%');
        }
        consulta += QStringLiteral(" WHERE ") + busqueda + QStringLiteral(" LIKE ") + Literal(patronArticulo);
        if (!vb::Trim(condicion).isEmpty()) consulta += QStringLiteral(" AND ") + condicion;
      } else if (!vb::Trim(condicion).isEmpty()) {
        consulta += QStringLiteral(" WHERE ") + condicion;
      }
      return true;
    }
    if (IgualSinBlancos(tabla, "MA_DESTINATARIOS")) {
      motor.CampoDevuelto = QStringLiteral("ID");
      consulta = QStringLiteral("SELECT Nombre, Domicilio, Cliente + Codigo + Sucursal AS Id FROM ma_destinatarios");
      if (!texto.isEmpty()) {
        consulta += QStringLiteral(" WHERE ") + like(QStringLiteral("Nombre"));
        if (!vb::Trim(condicion).isEmpty()) consulta += QStringLiteral(" AND ") + condicion;
      } else if (!vb::Trim(condicion).isEmpty()) {
        consulta += QStringLiteral(" WHERE ") + condicion;
      }
      return true;
    }

    struct Tabla_ {
      const char* nombre;
      const char* devuelto;
      const char* deQue;  // the lookup the message names
    };
    static constexpr Tabla_ kTablas[] = {
        {"MA_CONTACTOS", "idContacto", "Contactos"},   {"MA_CUENTAS", "CODIGO", "Cuentas"},
        {"VT_MAPINFO_CALLES", "STREET", nullptr},     {"MAPINFO_LOCALIDADES", "LOCALIDAD", nullptr},
        {"V_MA_EMAIL", "EVENTO", nullptr},            {"V_MV_TROPA", "DTE", "Tropas"},
        {"V_TA_TECNICOS", "IDTECNICO", "Tecnicos"},
    };
    const Tabla_* conocida = nullptr;
    for (const Tabla_& t : kTablas) {
      if (IgualSinBlancos(tabla, QLatin1StringView(t.nombre))) conocida = &t;
    }
    motor.CampoDevuelto = conocida ? QString::fromLatin1(conocida->devuelto) : QString();
    lookup::LeeMascaraConsulta(tabla, columnas, busqueda);
    QString from = Tabla;
    if (IgualSinBlancos(tabla, "VT_MAPINFO_CALLES")) {
      if (busqueda.isEmpty()) busqueda = QStringLiteral(" STREET ");
      if (columnas == QLatin1String("*")) columnas = QStringLiteral(" STREET ");
    } else if (IgualSinBlancos(tabla, "MAPINFO_LOCALIDADES")) {
      if (busqueda.isEmpty()) busqueda = QStringLiteral(" LOCALIDAD ");
      if (columnas == QLatin1String("*")) columnas = QStringLiteral(" LOCALIDAD,PARTIDO,Cod_postal");
    } else if (IgualSinBlancos(tabla, "V_MA_EMAIL")) {
      from = QStringLiteral("V_MA_EMAIL");
      if (columnas == QLatin1String("*")) columnas = QStringLiteral("Evento");
      if (busqueda.isEmpty()) busqueda = QStringLiteral("Evento");
    } else if (IgualSinBlancos(tabla, "MA_CONTACTOS")) {
      from = QStringLiteral("MA_CONTACTOS");
    }
    if (columnas == QLatin1String("*")) {
      SinDefinicion(conocida && conocida->deQue ? QString::fromLatin1(conocida->deQue) : vb::Trim(Tabla));
      return false;
    }
    if (IgualSinBlancos(tabla, "V_MV_TROPA")) {
      busqueda = QStringLiteral("DTe");
      columnas += QStringLiteral(",id");
      motor.CmpsDevueltos << QStringLiteral("DTE") << QStringLiteral("id");
    }
    consulta = filtro(from, like(busqueda));
    return true;
  };

  const data::FinPasos fin = CorrerRutina(
      QStringLiteral("SubConsultaLike"),
      {[&] {
         conImagen = EsSi(QStringLiteral("ConsultaArticuloConImagen"));
         return true;
       },
       [&] {
         prepara();
         bool hay = true;
         if (ExisteArchivo(motor.gRutaMascaraConsultas)) hay = UneCondicionMascara(tabla, condicion);
         if (!hay) {
           lookup::AgregaMascaraTropa(tabla);
           prepara();
           if (ExisteArchivo(motor.gRutaMascaraConsultas)) UneCondicionMascara(tabla, condicion);
         }
         return true;
       },
       [&] {
         salir = !arma();
         return !salir;
       },
       [&] {
         const bool propia = IgualSinBlancos(tabla, "V_MA_ARTICULOS") || IgualSinBlancos(tabla, "V_MV_TROPA");
         QString campoBusqueda, where;
         motor.ConsultaSearch(consulta, propia ? &motor.CmpsDevueltos : nullptr, QString(), campoBusqueda, where);
         return true;
       },
       [&] {
         const QString elegido = vb::Trim(motor.ValorDevuelto.IsText() ? motor.ValorDevuelto.AsString()
                                                                       : QString());
         if (clientesSinDefinicion) return true;
         if (IgualSinBlancos(tabla, "MA_DESTINATARIOS")) {
           const QString v = motor.ValorDevuelto.IsText() ? motor.ValorDevuelto.AsString() : QString();
           if (vb::Trim(v).isEmpty()) {
             Valor.clear();
             return true;
           }
           if (Valor9) *Valor9 = vb::Trim(v.mid(0, 4));
           Valor = vb::Trim(v.mid(4, 16));
           if (Valor7) *Valor7 = vb::Trim(v.mid(20, 6));
           if (Valor8) Valor8->clear();
           return true;
         }
         Valor = elegido;
         if (IgualSinBlancos(tabla, "V_MV_TROPA") && Valor7 && motor.Valores && motor.Valores->size() > 1) {
           *Valor7 = motor.Valores->at(1);
         }
         return true;
       },
       [&] {
         Tabla = dada;
         return true;
       }});
  (void)fin;
}

}  // namespace ModGlobal
