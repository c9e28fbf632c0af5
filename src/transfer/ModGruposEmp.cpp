#include "transfer/ModGruposEmp.h"

#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"

namespace ModGruposEmp {

QString VerificaCampos(const QString& Tabla, data::DB_Dll& Conexion, const QString& Excluir1, const QString& Excluir2,
                       const QString& Excluir3, const QString& Excluir4, bool Corchetes, QString& TiposDatos,
                       const QString& Excluir5) {
  QString lista;
  TiposDatos.clear();
  const QString excluidos[] = {Excluir1, Excluir2, Excluir3, Excluir4, Excluir5};
  const bool completo = data::CorrerPaso(
      [&] {
        lista.clear();
        TiposDatos.clear();
        // Catalog restriction: an SQLite file's schema answers under any catalog name.
        const vb::Variant catalogo = Conexion.BaseEnArchivo() ? vb::Variant() : vb::Variant(Conexion.gDBName);
        ado::RecordsetPtr rs = Conexion.gCnn.OpenSchema(ado::adSchemaColumns, {catalogo, vb::Variant(), vb::Variant(Tabla)});
        if (!rs) return true;
        for (; !rs->Eof(); rs->MoveNext()) {
          const QString nombre = util::TextoCampo(rs->Fields(QStringLiteral("COLUMN_NAME")).Value());
          bool fuera = false;
          for (const QString& e : excluidos)
            if (!e.isEmpty() && nombre.compare(e, Qt::CaseInsensitive) == 0) fuera = true;
          if (fuera) continue;
          const QString tipo = util::TextoCampo(rs->Fields(QStringLiteral("DATA_TYPE")).Value());
          if (!lista.trimmed().isEmpty()) {
            lista += QLatin1Char(',');
            TiposDatos += QLatin1Char(',');
          }
          lista += Corchetes ? QStringLiteral("[") + nombre + QStringLiteral("]") : nombre;
          TiposDatos += tipo;
        }
        return true;
      },
      ModGlobal::ManejadorError(QStringLiteral("VerificaCampos")));
  if (!completo) {
    TiposDatos.clear();
    return QString();
  }
  return lista;
}

}  // namespace ModGruposEmp

// ---- targets, keys and the replication ---------------------------------------------------------

#include <QRegularExpression>

#include "data/CadenaConexion.h"
#include "data/SesionDatos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "common/sql/Formatos.h"
#include "session/Configuracion.h"
#include "session/Estadistica.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"

namespace ModGruposEmp {

namespace {

QString SinAdmin(QString t) { return t.remove(QStringLiteral("@ADMIN_"), Qt::CaseInsensitive); }
QString Cfg(const char* clave) { return ModGlobal::Cfg(QString::fromLatin1(clave)); }
QString CfgAux(const char* clave) {
  QString aux;
  ModGlobal::Cfg(QString::fromLatin1(clave), aux);
  return aux;
}

// The key derived from the name after `desde` characters, a final S dropped when said.
QString Derivada(const QString& tabla, int desde, bool sinS) {
  QString k = tabla.mid(desde);
  if (sinS && k.endsWith(QLatin1Char('S'), Qt::CaseInsensitive)) k.chop(1);
  return QStringLiteral("ID") + k;
}

}  // namespace

bool VerificaTablaGrupo(const QString& Tabla) {
  if (Cfg("GRP_Deshabilitado") != QLatin1String("0")) return false;
  const QString tabla = SinAdmin(Tabla);
  bool resultado = false;
  QString lista = CfgAux("GRP_Tablas").trimmed();
  if (!lista.isEmpty()) {
    if (!lista.startsWith(QLatin1Char('|'))) lista.prepend(QLatin1Char('|'));
    resultado = lista.contains(QLatin1Char('|') + tabla + QLatin1Char('|'), Qt::CaseInsensitive) ||
                tabla.contains(QLatin1String("V_MV_STATUS"), Qt::CaseInsensitive) ||
                tabla.contains(QLatin1String("V_MV_CPTE"), Qt::CaseInsensitive);
  }
  if (vb::Igual(tabla, QStringLiteral("ma_contactos_cuentas")) || vb::Igual(tabla, QStringLiteral("ma_cuentas_servicios"))) resultado = true;
  if (vb::Igual(tabla, QStringLiteral("MA_CUENTAS")) || vb::Igual(tabla, QStringLiteral("MA_CUENTASADIC"))) {
    const QString checks = Cfg("GRP_CHECKS").trimmed();
    if (!checks.isEmpty()) {
      const int i = ModGlobal::Estado().gParametroAdicional == QLatin1String("1") ? 0 : 2;
      if (checks.size() > i && checks.at(i) == QLatin1Char('0')) resultado = false;
    }
  }
  return resultado;
}

data::DB_Dll& ConexionDestino() {
  static data::DB_Dll destino;
  return destino;
}

bool ConectaBaseDestino(QString& Servidor, QString& Base, QString& Usuario, QString& Contrasenia) {
  if (Servidor.trimmed().isEmpty()) Servidor = Cfg("GRP_Server").trimmed();
  if (Base.trimmed().isEmpty()) Base = Cfg("GRP_Base").trimmed();
  if (Usuario.trimmed().isEmpty()) Usuario = Cfg("GRP_User").trimmed();
  if (Contrasenia.isEmpty()) Contrasenia = ModGlobal::Estado().Instalacion.ClaveGrupoEmpresa;
  data::DB_Dll& d = ConexionDestino();
  if (d.gCnn.State() != ado::adStateClosed) d.gCnn.Close();
  d.gOpenFlag = false;
  QString proveedor = data::SesionDatos::Actual().DbDllPrincipal().gProveedor;
  QString servidor = Servidor.trimmed();
  const qsizetype barra = servidor.indexOf(QLatin1Char('/'));
  const QString prefijo = barra >= 0 ? servidor.left(barra) : QString();
  if (vb::Igual(prefijo, QStringLiteral("SQLITE")) || vb::Igual(prefijo, QStringLiteral("POSTGRESQL"))) {
    proveedor = prefijo.toUpper();
    servidor = servidor.mid(barra + 1);
  } else {
    servidor = ModGlobal::ObtieneIP(servidor);
  }
  d.gProveedor = proveedor;
  d.gServidor = servidor;
  d.gDBName = Base.trimmed();
  d.gUsuario = Usuario.trimmed();
  d.gUserPassWord = Contrasenia;
  d.OpenServerADODB(false, ado::adUseClient, data::CadenaDeProveedor(proveedor, servidor, d.gDBName, d.gUsuario, Contrasenia),
                    false, true);
  return d.gOpenFlag;
}

QStringList ObtieneClaves(const QString& TablaDada) {
  const QString t = SinAdmin(TablaDada);
  const auto es = [&t](const char* n) { return vb::Igual(t, QString::fromLatin1(n)); };
  const auto lista = [](const char* l) { return QString::fromLatin1(l).split(QLatin1Char('|')); };
  static const std::pair<const char*, const char*> kExactas[] = {
      {"V_TA_CategoriaArticulo", "IdCategoria"}, {"s_ta_equiv", "IDARTICULO|IDUNIDAD|IDUNIDAD_EQUIV"},
      {"V_MA_ARTCATREL", "IDARTICULO|IDCATEGORIA"}, {"V_TA_INTERODBC", "Proveedor"},
      {"AC_VENTASDIARIA", "UNEGOCIO|FECHA|IDARTICULO"}, {"AC_VENTASMES", "UNEGOCIO|FECHA|IDARTICULO"},
      {"ta_cai", "cuenta|cai|vencimiento|tc|Sucursal|Letra"}, {"V_TA_Cpte", "CODIGO|TALONARIO"},
      {"V_TA_PERCEPCION", "IDPERCEPCION"}, {"V_TA_RETENCIONES", "IDRETENCION"}, {"V_ta_PoliticaPrecios", "codigo"},
      {"V_TA_TarifaFlete", "IdTarifaFlete"}, {"V_TA_UnidadNegocio", "Codigo"}, {"V_TA_FAMILIAS", "IdFamilia"},
      {"V_TA_FAMILIAS_USUARIOS", "GrupoUser|IdFamilia"}, {"V_TA_CPRA_VTA", "IDCOND_CPRA_VTA"},
      {"V_TA_TipoArticulo", "IDTIPO"}, {"V_TA_Cajas", "IDCajas"}, {"P_TA_Areas", "IDAreas"},
      {"P_SINDICATOS", "IdSindicato"}, {"P_TA_Funciones", "IDFunciones"}, {"TA_TipoArticulo", "IDTIPO"},
      {"P_MA_Clientes", "IDCLIENTE"}, {"TA_Cpte", "CODIGO|DESCRIPCION"}, {"V_MA_ARTICULOS", "IDARTICULO"},
      {"MA_ARTICULOS", "IDARTICULO|DESCRIPCION"}, {"MA_MODELOS", "TIPO_REG|NOMBRE|SECUENCIA"},
      {"MA_CHOFERES", "CODIGO|NOMBRES"}, {"MA_DESTINATARIOS", "CODIGO|NOMBRE"}, {"MA_VEHICULOS", "PATENTE|MODELO"},
      {"MA_CONTACTOS_CUENTAS", "IDCONTACTO|CUENTA"}, {"MA_CONTACTOS", "IDCONTACTO"}, {"MV_EJERCICIOS", "PERIODO"},
      {"TA_USUARIOS", "NOMBRE|GRUPO"},
      {"MV_APLICACION", "CUENTA|TC|SUCURSAL|NUMERO|LETRA|TCO_ORIGEN|IDCOMPROBANTE_ORIGEN|IDCOMPROBANTE_PRINT"},
      {"MV_ASIENTOS", "CUENTA|SECUENCIA|TC|SUCURSAL|NUMERO|LETRA|[NUMERO ASIENTO]|MES_OPERATIVO"},
      {"MV_ASIENTOSCCOSTO", "PERIODO|MES_OPERATIVO|[NUMERO ASIENTO]|CUENTA|SECUENCIA|CCOSTO|TIPO_REG"},
      {"MA_CUENTASCCOSTO", "CODIGO|CCOSTO"}, {"MA_CUENTASCCOSTO_UNEG", "CODIGO|CCOSTO|UNEGOCIO"}, {"MA_CUENTAS_CCDIST", "ID"},
      {"TA_REPORTES", "NOMBRE"}, {"ta_configuracion", "Clave"}, {"ta_cotizacion", "FECHA_HORA"},
      {"ta_config_form", "Formulario|Usuario|TipoObjeto|Nombre"}, {"TA_CONFIG_IMP_CPTE", "tc|letra|usuario"},
      {"TA_LOGOS", "IDLOGO"}, {"ta_cuentasiva", "CFI_IVARI"}, {"ta_menu", "Menu|Clave"},
      {"TA_RANGOS_DATOS_ADIC", "DESCRIPCION"}, {"TA_TAREAS", "USUARIO|SISTEMA|TAREA"}, {"TA_VISTAS", "Nombre|Campo|TipoVista"},
      {"TA_MONEDAS_BILLETE", "CUENTA|DENOMINACION"}, {"MA_CUENTAS_USUARIOS", "GrupoUser|Cuenta"}, {"MA_CUENTAS", "codigo"},
      {"MA_CUENTASSUC", "CODIGO|SUCURSAL"}, {"MA_CUENTAS_AUTOCPTES", "CUENTA|SUCURSALCUENTA"},
      {"MA_CUENTAS_SALDOS", "CUENTA|IDVENDEDOR"}, {"MA_ClavePIN", "CUENTA|MOTIVO|FECHASOLICITUD"},
      {"MA_SUBDIARIOSCOMPROBANTES", "SUBDIARIO|TC"}, {"MA_CALENDARIO", "FECHA"}, {"MA_CASH_CONTROL", "ID"},
      {"MA_CASH-DETALLE", "ID"}, {"MA_CASH_PROYECTADO", "ID"}, {"MA_CASH_CTAS_PRINCIPALES", "ID"}, {"MA_CASH-GRUPO", "CODIGO_CASH"},
      {"v_ta_input_compras", "IdMotivoCpra|CondIva"}, {"v_ta_input_ventas", "IdMotivoVta|CondIva"}, {"v_ta_colores", "Color"},
      {"v_ta_ctrl_chequeras", "idbanco|Serie|Talonario"}, {"v_ta_cuentascomision", "id"}, {"v_ta_interfaces", "nombre"},
      {"V_TA_Interfaces_Detalle", "INTERFACE|NOMBRE_CAMPO"},
      {"V_TA_Interfaces_asignacionCampos", "INTERFACE|CAMPO_ORIGEN|CAMPO_TABLA|TABLA_ORIGEN|CAMPO"},
      {"V_TA_Interfaces_EquiSueldo", "TIPO|SECUENCIA"}, {"V_TA_Interfaces_Equivalencia", "INTERFACE|CAMPO_ORIGEN|CAMPO"},
      {"V_TA_INTERFACES_FILTROS", "NOMBRE_INTERFACE|CAMPO"}, {"v_ta_vendedores", "idvendedor"}, {"v_ta_vendedorescm", "idvendedor"},
      {"P_MA_FAMILIAR", "IDEMPRESA|LEGAJO|APELLIDO|NOMBRE"}, {"P_MA_LEGAJOS", "IDEMPRESA|LEGAJO"},
      {"V_MA_INSUMOS", "IDARTICULO|IDARTICULOINSUMO"}, {"V_MA_PRECIOS", "IDLISTA|TipoLista|IDARTICULO"},
      {"V_MA_PRECIOSCAB", "IDLISTA|TIPOLISTA"}, {"V_MV_STATUS", "TC|IDCOMPROBANTE|IDTAREA|FECHAHORA"},
      {"V_MV_CPTE", "TC|IDCOMPROBANTE|IDCOMPLEMENTO"}, {"V_MV_CPTE_ELECTRONICOS", "TC|IDCOMPROBANTE|IDREQUERIMIENTO"},
      {"V_MV_CPTE_OBSERV", "TC|IDCOMPROBANTE|IDCOMPLEMENTO|SECUENCIA"},
      {"V_MV_CPTEACCIONES", "TC|IDCOMPROBANTE|IDCOMPLEMENTO|TIPO_ACCION|FECHAHORA|SYSTEMUSER"},
      {"V_MV_CPTEDOC", "TC|IDCOMPROBANTE|IDCOMPLEMENTO|DOCUMENTO"},
      {"V_MV_CPTEENCOMISION", "TC|IDCOMPROBANTE|IDCOMPLEMENTO|CUENTA|IMPORTE"},
      {"V_MV_CPTEINSUMOS", "TC|IDCOMPROBANTE|IDCOMPLEMENTO|IDARTICULO|SECUENCIA"},
      {"V_MV_CPTETAREAS", "TC|IDCOMPROBANTE|IDCOMPLEMENTO|IDTAREA|SECUENCIA"},
      {"V_MV_CPTETERCEROS", "TC|IDCOMPROBANTE|IDCOMPLEMENTO|CUENTA|DETALLE"}, {"C_MV_CPTE", "TC|IDCOMPROBANTE|CUENTA"},
      {"C_MV_CPTE_OBSERV", "TC|IDCOMPROBANTE|CUENTA|TIPO_OBS|SECUENCIA"},
      {"C_MV_CPTEINSUMOS", "TC|IDCOMPROBANTE|CUENTA|IDARTICULO|CANTIDAD"},
      {"C_MV_CPTETAREAS", "TC|IDCOMPROBANTE|CUENTA|IDTAREA|HORAS"},
      {"P_MV_CTROLHORARIOS", "IDEMPRESA|LEGAJO|FECHAOPERATIVA"},
      {"P_MV_LIQUIDACIONES", "EMPRESA|NRO_LiQ|LEGAJO|PRIORIDAD|CONCEPTO"}, {"P_MV_LIQUIDACIONESCAB", "EMPRESA|NRO_LiQ|LEGAJO"},
      {"V_MV_COMANDA", "COMANDA|IDCOMPROBANTE|IDCOMPROBANTEG"}, {"V_MV_PRECIOSHIS", "FECHAHORA|IDARTICULO|USUARIO"},
      {"V_MV_STOCK", "TC|IDCOMPROBANTE|IDCOMPLEMENTO|SECUENCIA|IDARTICULO|CUENTAPROVEEDOR"},
  };
  for (const auto& [nombre, claves] : kExactas)
    if (es(nombre)) return lista(claves);
  // Keys derived from the name.
  // Derived from the name's 6th character on (after "V_TA_", "P_TA_" or "P_MA_").
  static const char* const kDerivadas[] = {"V_TA_Bancos", "V_TA_MotivoVta", "V_TA_MotivoCpra", "V_TA_Deposito", "V_TA_Tecnicos",
                                     "V_TA_Tareas", "V_TA_Unidad", "V_TA_Rubros", "V_TA_MotivoStock", "V_TA_CATEGORIA",
                                     "V_TA_DESTINO", "V_TA_ORIGEN", "P_TA_NIVELESTUDIO", "P_TA_CONOCIMIENTOS", "P_TA_Categorizacion", "P_TA_CentroMedico",
                                     "P_TA_FormasDePago", "P_MA_Empresas", "P_TA_ZONARESIDENCIA", "P_TA_ObraSocial",
                                     "P_TA_MotivoEgreso", "P_TA_Grupos", "P_TA_EstadoBusqueda", "P_TA_IDIOMAS", "P_TA_TITULOs",
                                     "P_TA_ESTADOPOSTULANTE", "P_TA_Parentesco", "P_TA_EstadoCivil"};
  for (const char* n : kDerivadas)
    if (es(n)) return {Derivada(t, 5, true)};
  for (const char* n : {"TA_Categoria", "TA_Deposito", "TA_MotivoStock", "TA_Rubros"})
    if (es(n)) return {Derivada(t, 3, true)};
  const QString u = t.toUpper();
  if (u.startsWith(QLatin1String("TA_"))) return {QStringLiteral("CODIGO")};
  if (u.startsWith(QLatin1String("MA_"))) {
    const QString seis = u.left(6);
    if (seis == QLatin1String("MA_PRO") || seis == QLatin1String("MA_VEN") || seis == QLatin1String("MA_TRA") ||
        seis == QLatin1String("MA_AGE"))
      return lista("Codigo|Razon_Social");
    if (seis == QLatin1String("MA_CLI")) return lista("Codigo|Codigo_sucursal");
    if (seis == QLatin1String("MA_CON")) return {QStringLiteral("id")};
    if (seis == QLatin1String("MA_CUE")) return {QStringLiteral("CODIGO")};
    if (seis == QLatin1String("MA_EST")) return {QStringLiteral("ID")};
    return {QStringLiteral("Codigo")};
  }
  if (u.startsWith(QLatin1String("[MA"))) return u.left(6) == QLatin1String("[MA_CA") ? lista("Codigo|nombre") : QStringList();
  if (u.startsWith(QLatin1String("MV_PRO"))) return lista("ID|ASUNTO");
  if (u.startsWith(QLatin1String("MV_AGE"))) return {QStringLiteral("ID")};
  return {};
}

namespace {

// The table groups a point of sale may except (the V_TA_TPV flag of each).
const char* GrupoDeTabla(const QString& tabla) {
  static const std::pair<const char*, const char*> kGrupos[] = {
      {"OL_ExceptoArticulos", "V_MA_ARTICULOS|V_MA_INSUMOS|S_TA_EQUIV|V_MA_ARTCATREL"},
      {"OL_ExceptoPrecios", "V_MA_PRECIOS|V_MA_PRECIOSCAB|V_MA_Precios_Borrador"},
      {"OL_ExceptoCuentas", "MA_CUENTAS|VT_CLIENTES|VT_PROVEEDORES|MA_CUENTASADIC|MA_CLAVEPIN"},
      {"OL_ExceptoTablas",
       "TA_CCOSTO|TA_CONDIVA|TA_CUENTASIVA|TA_ESTADOS|TA_MONEDAS|TA_PAISES|TA_TAREAS|TA_TIPODOCUMENTO|TA_TIPOVEHICULO|"
       "TA_USUARIOS|V_TA_BANCOS|V_TA_CAJAS|V_TA_CATEGORIA|V_TA_COLORES|V_TA_CPRA_VTA|V_TA_CPRA_VTADIAS|V_TA_DEPOSITO|"
       "V_TA_FAMILIAS|V_TA_INPUT_COMPRAS|V_TA_INPUT_VENTAS|V_TA_MOTIVOCPRA|V_TA_MOTIVOVTA|V_TA_MOTIVOSTOCK|V_TA_PERCEPCION|"
       "V_TA_ORIGEN|V_TA_RUBROS|V_TA_STATUS|V_TA_TAREAS|V_TA_TECNICOS|V_TA_UNIDAD|V_TA_UNIDADNEGOCIO|V_TA_VENDEDORES"},
  };
  for (const auto& [bandera, tablas] : kGrupos)
    for (const QString& t : QString::fromLatin1(tablas).split(QLatin1Char('|')))
      if (vb::Igual(t, tabla)) return bandera;
  return nullptr;
}

// A source value as the target's literal: numbers, booleans, and everything else quoted by the
// literal builder (apostrophes doubled); Null as NULL.
QString Literal(data::DB_Dll& db, const ado::Field& f) {
  const vb::Variant v = f.Value();
  if (v.IsNull() || v.IsEmpty()) return QStringLiteral("Null");
  if (f.Type() == 11) {
    const QString t = util::TextoCampo(v);
    return !t.isEmpty() && ModGlobal::ValorBooleano(t, true) ? QStringLiteral("1") : QStringLiteral("0");
  }
  if (f.Type() == 3 || f.Type() == 5 || f.Type() == 6) return db.SQLValue(v, QStringLiteral("@"));
  return db.SQLValue(v);
}

const QStringList kSinoniMas = {"MA_CUENTAS", "V_TA_DEPOSITO", "MV_ASIENTOS", "V_TA_FAMILIAS", "V_TA_CAJAS"};

void AvisaDestino(data::DB_Dll& d, const QString& sql, bool registra) {
  const ado::Errors& e = d.gCnn.Errors();
  if (e.Count() == 0) return;
  const QString descripcion = e.Item(0).Description();
  if (!registra) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Error en base de datos ") + descripcion, ui::vbInformation,
                                  QStringLiteral("Atencion"));
    return;
  }
  ModGlobal::RegistraErrorBase(sql, ModGlobal::NombreEjecutable() + QStringLiteral("/") + d.gServidor, e.Item(0).NativeError(),
                               descripcion);
  ui::Operador::Actual().MsgBox(descripcion + QStringLiteral("\nNo se pudo actualizar la base de datos ") + d.gDBName +
                                    QStringLiteral(" Server: ") + d.gServidor,
                                ui::vbCritical, QStringLiteral("Atencion"));
}

// One target: the row found there by its key, then inserted, updated or deleted as allowed.
void ReplicaDestino(const QString& tabla, int operacion, const QString& tipos, QString servidor, QString base, QString usuario,
                    QString clave, const QString& filtro) {
  if (!ConectaBaseDestino(servidor, base, usuario, clave)) return;
  data::DB_Dll& d = ConexionDestino();
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  const auto permite = [&tipos](int i) { return tipos.size() > i && tipos.at(i) == QLatin1Char('1'); };
  if (operacion == 3) {
    if (!permite(2)) return;
    const QString sql = QStringLiteral("DELETE ") + tabla + filtro;
    d.EjecutaConsultaSQL(sql);
    AvisaDestino(d, sql, true);
    return;
  }
  if (operacion != 1 && operacion != 2) return;
  QString tiposDatos;
  const QString campos = VerificaCampos(tabla, d, QStringLiteral("ID"), QStringLiteral("IMAGEN"), QStringLiteral("TRANSMISION"),
                                        QStringLiteral("RECEPCION"), false, tiposDatos, QStringLiteral("OBSERVACIONES"));
  const QString nombre = kSinoniMas.contains(tabla, Qt::CaseInsensitive) ? QStringLiteral("@admin_") + tabla : tabla;
  ado::Recordset destino;
  d.AbrirRecordset(QStringLiteral("SELECT * FROM ") + nombre + filtro, destino, &d.gCnn);
  if (destino.State() != ado::adStateOpen) return;
  const bool existe = maestros::HayFila(destino);
  if (!existe && permite(0) && !campos.isEmpty()) {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + tabla + filtro, rs);
    QString valores;
    for (; rs.State() == ado::adStateOpen && !rs.Eof(); rs.MoveNext()) {
      ui::DoEvents();
      valores.clear();
      for (int i = 0; i < rs.Fields().Count(); ++i) valores += (i ? QStringLiteral(",") : QString()) + Literal(db, rs.Fields().Item(i));
    }
    db.CierraRecordset(rs);
    if (!valores.isEmpty()) {
      const QString sql = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral("(") + campos + QStringLiteral(")  VALUES (") +
                          valores + QStringLiteral(")");
      d.EjecutaConsultaSQL(sql);
      AvisaDestino(d, sql, false);
    }
  } else if (existe && permite(1)) {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM  ") + tabla + filtro, rs);
    QString pares;
    if (maestros::HayFila(rs)) {
      for (int i = 0; i < destino.Fields().Count(); ++i) {
        const ado::Field f = destino.Fields().Item(i);
        const QString n = f.Name();
        if (vb::Igual(n, QStringLiteral("ID")) || vb::Igual(n, QStringLiteral("IMAGE")) || vb::Igual(n, QStringLiteral("OBSERVACIONES")) ||
            vb::Igual(n, QStringLiteral("DescripcionAdicional")))
          continue;
        const ado::Field fuente = rs.Fields(n);
        if (util::TextoCampo(f.Value()).compare(util::TextoCampo(fuente.Value()), Qt::CaseInsensitive) == 0) continue;
        pares += n + QStringLiteral("=") + Literal(db, fuente) + QStringLiteral("  , ");
      }
    }
    db.CierraRecordset(rs);
    pares = pares.trimmed();
    if (!pares.isEmpty()) {
      pares.chop(1);
      const QString sql = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + pares + filtro;
      d.EjecutaConsultaSQL(sql);
      AvisaDestino(d, sql, true);
    }
  }
  d.CierraRecordset(destino);
}

}  // namespace

void ActualizaGEmpresas(QString& Tabla, int Operacion, const QString& Valor1, const QString& Valor2, const QString& Valor3,
                        const QString& Valor4, const QString& Valor5, const QString& Valor6, const QString& Condicion) {
  Tabla = SinAdmin(Tabla);
  const QStringList claves = ObtieneClaves(Tabla);
  const QString valores[] = {Valor1, Valor2, Valor3, Valor4, Valor5, Valor6};
  QString filtro;
  if (!Condicion.trimmed().isEmpty())
    filtro = Condicion.contains(QLatin1String("WHERE "), Qt::CaseInsensitive) ? Condicion : QStringLiteral(" WHERE ") + Condicion;
  for (int n = 0; n < 6; ++n) {
    if (valores[n].isEmpty() || n >= claves.size()) continue;
    filtro += (filtro.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + claves[n] + QStringLiteral(" = ") + valores[n];
  }
  // Without a key or a condition an update or a deletion would reach every row of every target.
  if (filtro.isEmpty()) {
    ModGlobal::RegistraErrorBase(QString(), QStringLiteral("ActualizaGEmpresas"), 0,
                                 QStringLiteral("Replicacion rechazada sin clave ni condicion: ") + Tabla);
    return;
  }
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  const char* grupo = GrupoDeTabla(Tabla);
  const bool todos = vb::Igual(Tabla, QStringLiteral("TA_CONFIGURACION"));
  if (grupo || todos) {
    ado::Recordset tpv;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_TA_TPV  with(nolock)  WHERE INTERNET = 0 AND BAJA = 0 ORDER BY CODIGO "), tpv);
    for (; tpv.State() == ado::adStateOpen && !tpv.Eof(); tpv.MoveNext()) {
      if (grupo) {
        const vb::Variant excepto = tpv.Fields(QString::fromLatin1(grupo)).Value();
        if (!excepto.IsNull() && !excepto.IsEmpty() && ModGlobal::ValorBooleano(util::TextoCampo(excepto).toUpper(), false)) continue;
      }
      QString servidor = maestros::Campo(tpv, QStringLiteral("Server")), base = maestros::Campo(tpv, QStringLiteral("Dbname"));
      QString usuario = maestros::Campo(tpv, QStringLiteral("Usuario")), clave = maestros::Campo(tpv, QStringLiteral("Password"));
      QString codigo = maestros::Campo(tpv, QStringLiteral("CODIGO")), puerto;
      if (!ModGlobal::ConexionBaseRemota(servidor, base, usuario, clave, codigo, puerto, true)) {
        ui::Operador::Actual().MsgBox(QStringLiteral("No se pudo conectar al Punto de ventas ") +
                                          maestros::Campo(tpv, QStringLiteral("Descripcion")),
                                      ui::vbInformation, QStringLiteral("Aviso al operador"));
        continue;
      }
      data::DB_Dll& remota = *data::SesionDatos::Actual().DbDllRemota;
      remota.gCnn.Close();
      remota.gOpenFlag = false;
      ReplicaDestino(Tabla, Operacion, QStringLiteral("111"), servidor, base, usuario, clave, filtro);
    }
    db.CierraRecordset(tpv);
  }
  if (VerificaTablaGrupo(Tabla)) {
    ReplicaDestino(Tabla, Operacion, Cfg("GRP_Tipos").trimmed(), Cfg("GRP_Server"), Cfg("GRP_Base"), Cfg("GRP_User"),
                   ModGlobal::Estado().Instalacion.ClaveGrupoEmpresa, filtro);
  }
}

}  // namespace ModGruposEmp
