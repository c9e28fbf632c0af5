#include "controls/BusquedaDatos.h"

#include <QDate>
#include <QStringList>
#include <limits>

#include "data/Pasos.h"
#include "data/SesionDatos.h"
#include "platform/ado/Command.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Errors.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

namespace controls {

namespace {

constexpr int kTiempoComandos = 60;
constexpr int kFilasBusqueda = 100;
// Tries of the quick-add when another workstation took the same code meanwhile.
constexpr int kIntentosAlta = 20;

ado::Parameter Parametro(ado::Command& cmd, const vb::Variant& valor) {
  if (valor.IsNull() || valor.IsText()) {
    const int largo = valor.IsText() ? static_cast<int>(valor.AsString().size()) : 0;
    return cmd.CreateParameter(QString(), ado::adVarChar, ado::adParamInput, largo < 1 ? 1 : largo, valor);
  }
  if (valor.Type() == vb::VarType::Date) return cmd.CreateParameter(QString(), ado::adDBTimeStamp, ado::adParamInput, 0, valor);
  if (valor.Type() == vb::VarType::Integer || valor.Type() == vb::VarType::Long)
    return cmd.CreateParameter(QString(), ado::adInteger, ado::adParamInput, 0, valor);
  return cmd.CreateParameter(QString(), ado::adDouble, ado::adParamInput, 0, valor);
}

// One statement with its "?" markers bound, in order, to `valores`.
ado::RecordsetPtr Ejecuta(ado::Connection& cn, const QString& sql, const std::vector<vb::Variant>& valores,
                          int* afectadas = nullptr) {
  ado::Command cmd;
  cmd.SetActiveConnection(cn);
  cmd.SetCommandType(ado::adCmdText);
  cmd.SetCommandText(sql);
  for (const vb::Variant& v : valores) cmd.Parameters().Append(Parametro(cmd, v));
  return cmd.Execute(afectadas);
}

// The value of the connection string's "database" item; VbError when it has none.
QString BaseDeCadena(const QString& cadena) {
  for (const QString& item : cadena.split(u';')) {
    const qsizetype igual = item.indexOf(u'=');
    if (igual < 0) continue;
    if (item.left(igual).trimmed().compare(QLatin1String("database"), Qt::CaseInsensitive) == 0) return item.mid(igual + 1);
  }
  throw vb::VbError(5, QStringLiteral("La cadena de conexion no indica la base de datos."), QStringLiteral("BusquedaCodigo"));
}

using vb::Igual;

// The columns of an inputs row copied from the template, after the reason code and CondIva.
const QStringList& ColumnasInputs(bool ventas) {
  static const QStringList kComunes = {
      "Repuestos",      "Servicios",    "Otros",         "V_DFI_CTAVTA",  "V_DFI_IMPINT",  "V_DFI_PERCIB",
      "V_DFI_PERCIVA",  "V_DFI_PERCGAN", "V_DFI_DESCUENTO", "C_CFI_CTACPRA", "C_CFI_IMPINT", "C_CFI_PERCIB",
      "C_CFI_PERCIVA",  "C_CFI_PERCGAN", "C_CFI_DESCUENTO", "PG_DESCUENTO", "PG_RETGAN",    "PG_RETIB",
      "PG_RETIVA",      "PG_ANTICIPOS", "CB_DESCUENTO",  "CB_RETGAN",     "CB_RETIB",      "CB_RETIVA",
      "CB_ANTICIPOS"};
  static const QStringList kVentas = kComunes + QStringList{"DFI_IVARI", "DFI_IVARNI", "COSTO_MERCADERIA", "V_DFI_IMPITC"};
  static const QStringList kCompras =
      kComunes + QStringList{"CFI_IVARI", "CFI_IVARNI", "C_CFI_IMPITC", "CFI_IVARI1", "CFI_IVARI2"};
  return ventas ? kVentas : kCompras;
}

}  // namespace

BusquedaDatos::BusquedaDatos() = default;
BusquedaDatos::~BusquedaDatos() = default;

short BusquedaDatos::TratamientoErrores(const util::ErrorLib& CodErr, int Botones, const QString& Rutina) {
  if (CodErr.numero == 0) return 0;
  const QString prompt = QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(CodErr.numero) +
                         QStringLiteral(") ") + vb::Trim(CodErr.descripcion);
  QString titulo = CodErr.origen;
  if (!Rutina.isEmpty()) titulo += QStringLiteral(" - ") + Rutina;
  titulo += QStringLiteral(" Aviso al operador!!! ");
  return static_cast<short>(ui::Operador::Actual().MsgBox(prompt, Botones ? Botones : ui::kBotonesError, titulo));
}

QString BusquedaDatos::FmtLeerCodigo(const QString& Codigo, int Largo) {
  const int ancho = Largo > 0 ? Largo : static_cast<int>(Codigo.size());
  if (vb::IsNumeric(vb::Variant(Codigo))) {
    const QString c = vb::Trim(Codigo);
    if (c.size() >= ancho) return c.left(ancho);
    return QString(ancho - c.size(), u' ') + c;
  }
  return vb::Trim(Codigo);
}

QString BusquedaDatos::FieldVal(const vb::Variant& valor) { return util::TextoCampo(valor); }

void BusquedaDatos::AbrirConexion() {
  if (vb::Trim(gConnString).isEmpty()) {
    conectado_ = false;
    return;
  }
  QString base;
  const data::Manejador manejador = [this](const data::ErrorCapturado& e, int) {
    return data::TrasDeRespuesta(TratamientoErrores(e.Lib()));
  };
  data::CorrerPasos(
      {[&] {
         base = BaseDeCadena(gConnString);
         return true;
       },
       [&] {
         if (cnnBusqueda_.State() == ado::adStateOpen) cnnBusqueda_.Close();
         cnnBusqueda_.SetConnectionString(gConnString);
         cnnBusqueda_.Open();
         return true;
       },
       [&] {
         // Connected only when the opening really worked (an Ignore of a failed opening leaves
         // the control unconnected, and the next binding tries again).
         conectado_ = cnnBusqueda_.State() == ado::adStateOpen;
         return conectado_;
       },
       [&] {
         if (!base.isEmpty()) cnnBusqueda_.SetDefaultDatabase(base);
         return true;
       },
       [&] {
         cnnBusqueda_.SetCommandTimeout(kTiempoComandos);
         return true;
       },
       [&] {
         QString aux;
         DeshabilitarBCArticulos = Igual(sp_Cfg(QStringLiteral("DeshabilitaBusquedaCodigoArt"), aux), QStringLiteral("SI"));
         return true;
       },
       [&] {
         QString aux;
         DeshabilitarBCTodos = Igual(sp_Cfg(QStringLiteral("DeshabilitaBusquedaCodigo"), aux), QStringLiteral("SI"));
         return true;
       }},
      manejador);
}

QString LeeConfiguracionSP(ado::Connection& conexion, const QString& Campo, QString& ValorAux,
                           const QStringList& clavesAuxiliares, const data::Manejador& manejador) {
  QString valor;
  ado::Command cmd;
  ado::RecordsetPtr rs;
  const data::FinPasos fin = data::CorrerPasos(
      {[&] {
         cmd.SetActiveConnection(conexion);
         cmd.SetCommandType(ado::adCmdStoredProc);
         cmd.SetCommandText(QStringLiteral("sp1_getCfg"));
         cmd.Parameters().Append(
             cmd.CreateParameter(QStringLiteral("@Campo"), ado::adChar, ado::adParamInput, 50, vb::Variant(Campo)));
         return true;
       },
       [&] {
         ui::DoEvents();
         rs = cmd.Execute();
         return true;
       },
       [&] {
         if (!rs || rs->State() != ado::adStateOpen || rs->Eof()) {
           valor = QStringLiteral(" ");
           ValorAux.clear();
         } else {
           valor = util::TextoCampo(rs->Fields(QStringLiteral("Valor")).Value());
           ValorAux = util::TextoCampo(rs->Fields(QStringLiteral("ValorAux")).Value());
         }
         return true;
       },
       [&] {
         if (clavesAuxiliares.contains(Campo, Qt::CaseInsensitive) && valor.isEmpty() && !ValorAux.isEmpty())
           valor = ValorAux;
         return true;
       }},
      manejador);
  if (fin == data::FinPasos::Abandonados) return QString();
  return valor;
}

QString BusquedaDatos::sp_Cfg(const QString& Campo, QString& ValorAux) {
  return LeeConfiguracionSP(cnnBusqueda_, Campo, ValorAux, kClavesMensaje, [this](const data::ErrorCapturado& e, int) {
    return data::TrasDeRespuesta(TratamientoErrores(e.Lib(), 0, QStringLiteral("sp_Cfg")), data::Tras::Seguir,
                                 data::Tras::Salir);
  });
}

bool BusquedaDatos::AltaDisponible() {
  largoCodigoAlta_ = 4;
  const std::optional<AltaCatalogo> alta = AltaDeTabla(Tabla);
  if (!alta) return false;
  largoCodigoAlta_ = alta->largoCodigo;
  // A host that names no user searches as the logged user; nobody logged, nobody adds.
  QString usuario = vb::Trim(Usuario);
  if (usuario.isEmpty()) usuario = vb::Trim(data::SesionDatos::Actual().UsuarioActual);
  if (usuario.isEmpty()) return false;
  ado::RecordsetPtr rs = Ejecuta(cnnBusqueda_, QStringLiteral("SELECT tarea FROM ta_tareas WHERE tarea = ? AND usuario = ?"),
                                 {vb::Variant(alta->tarea), vb::Variant(usuario)});
  return rs && rs->State() == ado::adStateOpen && !rs->Eof();
}

BusquedaDatos::Preparacion BusquedaDatos::PreparaTabla(const QString& nombre) {
  Preparacion p;
  const EntradaCatalogo entrada = AplicaEntrada(nombre, DeshabilitarBCArticulos, Cuenta, catalogo_);
  Tabla = catalogo_.Tabla;
  if (entrada == EntradaCatalogo::ArticulosApagados) {
    p.resultado = false;
    p.terminada = true;
    return p;
  }
  p.fecha = entrada == EntradaCatalogo::Fecha;
  if (entrada == EntradaCatalogo::Desconocida) p.resultado = false;

  bool vendedor = false;
  if (AplicaPasoFinal(catalogo_, vendedor)) p.resultado = true;
  Tabla = catalogo_.Tabla;
  if (vendedor && !vb::Trim(Usuario).isEmpty()) {
    try {
      if (!conectado_) AbrirConexion();
      ado::RecordsetPtr rs = Ejecuta(cnnBusqueda_, QStringLiteral("SELECT * FROM ta_USUARIOS WHERE LTRIM(RTRIM(NOMBRE)) = ?"),
                                     {vb::Variant(vb::Trim(Usuario))});
      if (rs && rs->State() == ado::adStateOpen && !rs->Eof() && rs->Fields().IndexOf(QStringLiteral("IdVendedor")) >= 0) {
        const QString idVendedor = FieldVal(rs->Fields(QStringLiteral("IdVendedor")).Value());
        if (!idVendedor.isEmpty()) {
          catalogo_.FiltroBusqueda += kFiltroVendedor;
          catalogo_.parametrosFiltro.push_back(vb::Variant(idVendedor));
        }
      }
    } catch (const std::exception&) {
      // The restriction is never dropped silently: a user whose row cannot be read is refused.
      p.resultado = false;
      p.terminada = true;
      return p;
    }
  }
  if (!conectado_) AbrirConexion();
  try {
    p.alta = AltaDisponible();
  } catch (const std::exception&) {
    // A failing rights query offers no adding in place.
    p.alta = false;
  }
  return p;
}

std::vector<FilaBusqueda> BusquedaDatos::ConsultaFilas(const QString& buscar) {
  QString patron = buscar;
  patron.replace(u' ', u'%');
  patron = QStringLiteral("%") + patron + QStringLiteral("%");
  const QString& desc = catalogo_.CampoDescripcion;
  const QString& cod = catalogo_.CampoCodigo;
  QString sql;
  std::vector<vb::Variant> valores;
  const QString top = QStringLiteral("SELECT TOP %1 ").arg(kFilasBusqueda);
  if (!vb::Trim(idLista).isEmpty()) {
    sql = top + QStringLiteral(
                    "DESCRIPCION, v_ma_articulos.IDarticulo FROM v_ma_articulos INNER JOIN v_ma_precios ON "
                    "v_ma_articulos.idarticulo = v_ma_precios.idarticulo AND v_ma_precios.idlista = ? WHERE "
                    "(v_ma_articulos.idarticulo LIKE ? OR Descripcion LIKE ?) ") +
          catalogo_.FiltroBusqueda + QStringLiteral(" ORDER BY DESCRIPCION");
    valores = {vb::Variant(FmtLeerCodigo(idLista, 4)), vb::Variant(patron), vb::Variant(patron)};
  } else if (Igual(Tabla, QStringLiteral("MA_MODELOS"))) {
    sql = top + QStringLiteral("NOMBRE FROM MA_MODELOS WHERE NOMBRE LIKE ? GROUP BY NOMBRE ORDER BY NOMBRE");
    valores = {vb::Variant(patron)};
  } else {
    sql = top + desc + QStringLiteral(", ") + cod + QStringLiteral(" FROM ") + Tabla + QStringLiteral(" WHERE (") + desc +
          QStringLiteral(" LIKE ? OR ") + cod + QStringLiteral(" LIKE ?) ") + catalogo_.FiltroBusqueda +
          QStringLiteral(" ORDER BY ") + desc;
    valores = catalogo_.parametrosTabla;
    valores.push_back(vb::Variant(patron));
    valores.push_back(vb::Variant(patron));
  }
  for (const vb::Variant& v : catalogo_.parametrosFiltro) valores.push_back(v);

  std::vector<FilaBusqueda> filas;
  ado::RecordsetPtr rs = Ejecuta(cnnBusqueda_, sql, valores);
  if (!rs || rs->State() != ado::adStateOpen) return filas;
  while (!rs->Eof()) {
    filas.push_back({FieldVal(rs->Fields(desc).Value()), FieldVal(rs->Fields(cod).Value())});
    rs->MoveNext();
  }
  rs->Close();
  return filas;
}

long long BusquedaDatos::SiguienteNumero() {
  const QString& cod = catalogo_.CampoCodigo;
  const QString limpio = QStringLiteral("LTRIM(RTRIM(") + cod + QStringLiteral("))");
  ado::RecordsetPtr rs =
      Ejecuta(cnnBusqueda_,
              QStringLiteral("SELECT ") + cod + QStringLiteral(" FROM ") + Tabla + QStringLiteral(" WHERE ") + limpio +
                  QStringLiteral(" <> '' AND ") + limpio + QStringLiteral(" NOT LIKE '%[^0-9]%'"),
              {});
  long long maximo = 0;
  while (rs && rs->State() == ado::adStateOpen && !rs->Eof()) {
    bool ok = false;
    const long long n = vb::Trim(FieldVal(rs->Fields(0).Value())).toLongLong(&ok);
    if (ok && n > maximo) maximo = n;
    rs->MoveNext();
  }
  if (maximo >= std::numeric_limits<std::int32_t>::max())
    throw vb::VbError(6, QStringLiteral("Desbordamiento"), QStringLiteral("BusquedaCodigo"));
  return maximo + 1;
}

void BusquedaDatos::EscribeInputsMotivo(const QString& codigo, bool ventas) {
  const QString tabla = ventas ? QStringLiteral("V_TA_Input_Ventas") : QStringLiteral("V_TA_Input_Compras");
  const QString clave = ventas ? QStringLiteral("IdMotivoVta") : QStringLiteral("IdMotivoCpra");
  const QStringList& columnas = ColumnasInputs(ventas);
  ado::RecordsetPtr plantilla = Ejecuta(
      cnnBusqueda_, QStringLiteral("SELECT TOP 1 * FROM ") + tabla + QStringLiteral(" ORDER BY ") + clave, {});
  if (!plantilla || plantilla->State() != ado::adStateOpen || plantilla->Eof()) return;
  std::vector<vb::Variant> copiados;
  for (const QString& c : columnas) copiados.push_back(vb::Variant(FieldVal(plantilla->Fields(c).Value())));
  plantilla->Close();

  QString sql = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + clave + QStringLiteral(", CondIva");
  for (const QString& c : columnas) sql += QStringLiteral(", ") + c;
  sql += QStringLiteral(") VALUES (?, ?");
  for (qsizetype i = 0; i < columnas.size(); ++i) sql += QStringLiteral(", ?");
  sql += u')';
  for (int condicion = 1; condicion <= 8; ++condicion) {
    std::vector<vb::Variant> valores{vb::Variant(codigo), vb::Variant(util::AlineaDerecha(QString::number(condicion), 4))};
    valores.insert(valores.end(), copiados.begin(), copiados.end());
    Ejecuta(cnnBusqueda_, sql, valores);
  }
}

QString BusquedaDatos::AltaDirecta(const QString& textoCaja) {
  const QString descripcion = vb::Trim(textoCaja);
  if (descripcion.isEmpty() || vb::Trim(Tabla).isEmpty()) return QString();
  QString insercion;
  ui::Operador& operador = ui::Operador::Actual();
  try {
    ado::RecordsetPtr dup =
        Ejecuta(cnnBusqueda_,
                QStringLiteral("SELECT ") + catalogo_.CampoDescripcion + QStringLiteral(" FROM ") + Tabla +
                    QStringLiteral(" WHERE LTRIM(RTRIM(") + catalogo_.CampoDescripcion + QStringLiteral(")) = ?"),
                {vb::Variant(descripcion)});
    if (dup && dup->State() == ado::adStateOpen && !dup->Eof()) {
      operador.MsgBox(kDetalleExistente, ui::vbOKOnly);
      return QString();
    }
    const QString guardada =
        util::QuitaCaracteres(util::TextoAncho(descripcion, 50), QStringLiteral(","), QStringLiteral("'"));

    QStringList columnas{catalogo_.CampoCodigo, catalogo_.CampoDescripcion};
    std::vector<vb::Variant> extras;
    if (Igual(Tabla, QStringLiteral("V_TA_Cpra_Vta"))) {
      columnas << QStringLiteral("CantidadDias") << QStringLiteral("HabilitadoPara") << QStringLiteral("DtoMaximo")
               << QStringLiteral("FechaHora_Grabacion");
      extras = {vb::Variant(1), vb::Variant(QStringLiteral("VC")), vb::Variant(100),
                vb::Variant(vb::Clock::Actual().Now().date())};
    } else if (Igual(Tabla, QStringLiteral("V_MA_MANTENIMIENTOS"))) {
      columnas << QStringLiteral("CUENTA");
      extras = {vb::Variant(vb::Trim(Cuenta))};
    }
    insercion = QStringLiteral("INSERT INTO ") + Tabla + QStringLiteral(" (") + columnas.join(QStringLiteral(", ")) +
                QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(columnas.size() - 1) + u')';
    const bool ventas = Igual(Tabla, QStringLiteral("V_TA_MotivoVta"));
    const bool motivo = ventas || Igual(Tabla, QStringLiteral("V_TA_MotivoCpra"));

    long long anterior = 0;
    for (int intento = 1;; ++intento) {
      const long long numero = std::max(SiguienteNumero(), anterior + 1);
      const QString codigo = util::AlineaDerecha(QString::number(numero), largoCodigoAlta_);
      std::vector<vb::Variant> valores{vb::Variant(codigo), vb::Variant(guardada)};
      valores.insert(valores.end(), extras.begin(), extras.end());
      // The reason and its inputs are one unit: either both are written or neither is.
      cnnBusqueda_.BeginTrans();
      bool enInsercion = true;
      try {
        int afectadas = 0;
        Ejecuta(cnnBusqueda_, insercion, valores, &afectadas);
        if (afectadas < 1) {
          cnnBusqueda_.RollbackTrans();
          operador.MsgBox(kErrorAltaDirecta + QStringLiteral("\n") + Tabla + QStringLiteral("\n") + insercion, ui::vbOKOnly);
          return QString();
        }
        enInsercion = false;
        if (motivo) EscribeInputsMotivo(codigo, ventas);
        cnnBusqueda_.CommitTrans();
        return codigo;
      } catch (const ado::AdoError& e) {
        if (cnnBusqueda_.TransactionDepth() > 0) cnnBusqueda_.RollbackTrans();
        const bool duplicado = ado::native::IsDuplicateKey(e.NativeError());
        // Another workstation took the code meanwhile: the next number.
        if (enInsercion && duplicado && intento < kIntentosAlta) {
          anterior = numero;
          continue;
        }
        throw;
      } catch (...) {
        if (cnnBusqueda_.TransactionDepth() > 0) cnnBusqueda_.RollbackTrans();
        throw;
      }
    }
  } catch (const std::exception&) {
    // The failure is the operator's message; nothing of the add stays.
    operador.MsgBox(kErrorAltaDirecta + QStringLiteral("\n") + Tabla + insercion, ui::vbOKOnly);
  }
  return QString();
}

}  // namespace controls
