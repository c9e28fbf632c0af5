#include "controls/BusquedaCatalogo.h"

#include <QStringList>

#include "platform/vb/Strings.h"

namespace controls {

namespace {

using vb::Igual;

QString SinSFinal(QString s) {
  if (s.endsWith(u'S', Qt::CaseInsensitive)) s.chop(1);
  return s;
}

// "ID" + the name after "V_TA_", less a final S, with the three exceptions.
QString ReglaA(const QString& nombre) {
  if (Igual(nombre, QStringLiteral("V_TA_CPRA_VTA"))) return QStringLiteral("IDCOND_CPRA_VTA");
  if (Igual(nombre, QStringLiteral("V_TA_TipoArticulo"))) return QStringLiteral("IDTIPO");
  if (Igual(nombre, QStringLiteral("V_TA_Cajas"))) return QStringLiteral("IDCajas");
  return QStringLiteral("ID") + SinSFinal(nombre.mid(5));
}

// "ID" + the name from its sixth character on, less a final S (not for P_TA_Areas).
QString ReglaB(const QString& nombre, bool quitaS) {
  const QString resto = nombre.mid(5);
  if (!quitaS || Igual(nombre, QStringLiteral("P_TA_Areas"))) return QStringLiteral("ID") + resto;
  return QStringLiteral("ID") + SinSFinal(resto);
}

// "ID" + the name after "TA_", less a final S; TA_TipoArticulo gives IDTIPO.
QString ReglaC(const QString& nombre) {
  if (Igual(nombre, QStringLiteral("TA_TipoArticulo"))) return QStringLiteral("IDTIPO");
  return QStringLiteral("ID") + SinSFinal(nombre.mid(3));
}

// "ID" + the name after "V_MA_" (or "MA_"), less a final S.
QString ReglaD(const QString& nombre) {
  const int corte = nombre.startsWith(QStringLiteral("V_MA_"), Qt::CaseInsensitive) ? 5 : 3;
  return QStringLiteral("ID") + SinSFinal(nombre.mid(corte));
}

void Columnas(EstadoCatalogo& e, const QString& codigo, const QString& descripcion) {
  e.CampoCodigo = codigo;
  e.CampoDescripcion = descripcion;
}

// A telephone that is present, has no letters and holds at least six digits.
QString CondicionTelefono() {
  QString sinDigitos = QStringLiteral("TELEFONO");
  for (int d = 0; d <= 9; ++d) sinDigitos = QStringLiteral("REPLACE(%1,'%2','')").arg(sinDigitos).arg(d);
  return QStringLiteral("TELEFONO IS NOT NULL AND TELEFONO NOT LIKE '%[a-zA-Z]%' AND (LEN(TELEFONO) - LEN(") +
         sinDigitos + QStringLiteral(")) >= 6");
}

}  // namespace

QString TablaTelefonos() {
  const QString t = CondicionTelefono();
  return QStringLiteral(
             "(SELECT CODIGO, (TELEFONO + ISNULL(' - ' + NULLIF(LTRIM(RTRIM(RAZON_SOCIAL)), ''), '')) AS TELEFONO "
             "FROM VT_CLIENTES WHERE ") +
         t +
         QStringLiteral(
             " UNION SELECT DISTINCT IDCOMPROBANTE AS CODIGO, (TELEFONO + ISNULL(' - ' + "
             "NULLIF(LTRIM(RTRIM(NOMBRE)), ''), '')) AS TELEFONO FROM V_MV_CPTE WHERE CUENTA = ? AND ") +
         t + QStringLiteral(") X");
}

EntradaCatalogo AplicaEntrada(const QString& n, bool deshabilitarArticulos, const QString& cuenta, EstadoCatalogo& e) {
  e.Tabla = vb::Trim(n);
  e.parametrosTabla.clear();
  const QString seis = n.left(6).toUpper();

  if (vb::IgualAAlguno(n, {"vt_clientes", "vt_proveedores"})) {
    Columnas(e, QStringLiteral("Codigo"), QStringLiteral("Razon_Social"));
  } else if (Igual(n, QStringLiteral("VT_CLIENTES_TEL"))) {
    e.Tabla = TablaTelefonos();
    e.parametrosTabla = {vb::Variant(vb::Trim(cuenta))};
    Columnas(e, QStringLiteral("CODIGO"), QStringLiteral("TELEFONO"));
  } else if (vb::IgualAAlguno(n, {"V_TA_Cpte", "TA_COMPROBANTES"})) {
    Columnas(e, QStringLiteral("Codigo"), QStringLiteral("Descripcion"));
  } else if (Igual(n, QStringLiteral("V_TA_PERCEPCION"))) {
    Columnas(e, QStringLiteral("IDPERCEPCION"), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n, QStringLiteral("V_TA_RETENCIONES"))) {
    Columnas(e, QStringLiteral("IDRETENCION"), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n, QStringLiteral("V_TA_UNIDADNEGOCIO"))) {
    Columnas(e, QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n, QStringLiteral("V_ta_PoliticaPrecios"))) {
    Columnas(e, QStringLiteral("codigo"), QStringLiteral("Descripcion"));
  } else if (Igual(n, QStringLiteral("V_TA_CATEGORIAARTICULO"))) {
    Columnas(e, QStringLiteral("idcategoria"), QStringLiteral("DESCRIPCION"));
  } else if (vb::IgualAAlguno(n, {"V_TA_ORIGEN", "V_TA_DESTINO", "V_TA_CATEGORIA", "V_TA_CPRA_VTA", "V_TA_MotivoStock",
                         "V_TA_Rubros", "V_TA_TipoArticulo", "V_TA_Unidad", "V_TA_Tareas", "V_TA_Tecnicos",
                         "V_TA_Deposito", "V_TA_MotivoCpra", "V_TA_MotivoVta", "V_TA_Bancos", "V_TA_Cajas"})) {
    Columnas(e, ReglaA(n),
             Igual(n, QStringLiteral("V_TA_Tecnicos")) ? QStringLiteral("NOMBRE") : QStringLiteral("DESCRIPCION"));
  } else if (vb::IgualAAlguno(n, {"P_TA_EstadoCivil", "P_TA_Parentesco", "P_TA_ESTADOPOSTULANTE", "P_TA_TITULOs",
                         "P_TA_IDIOMAS", "P_TA_Areas", "P_TA_EstadoBusqueda", "P_TA_Grupos", "P_TA_MotivoEgreso",
                         "P_TA_ObraSocial", "P_TA_ZONARESIDENCIA", "P_MA_Empresas", "P_TA_FormasDePago",
                         "P_TA_CentroMedico", "P_TA_Categorizacion", "P_TA_CONOCIMIENTOS", "P_TA_NIVELESTUDIO"})) {
    Columnas(e, ReglaB(n, true),
             Igual(n, QStringLiteral("P_MA_Empresas")) ? QStringLiteral("NombreEmpresa") : QStringLiteral("Descripcion"));
  } else if (Igual(n, QStringLiteral("P_SINDICATOS"))) {
    Columnas(e, QStringLiteral("IdSindicato"), QStringLiteral("Descripcion"));
  } else if (Igual(n, QStringLiteral("P_TA_Funciones"))) {
    Columnas(e, ReglaB(n, false), QStringLiteral("DESCRIPCION"));
  } else if (vb::IgualAAlguno(n, {"TA_Rubros", "TA_TipoArticulo", "TA_MotivoStock", "TA_Deposito", "TA_Categoria"})) {
    Columnas(e, ReglaC(n), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n, QStringLiteral("P_MA_Clientes"))) {
    Columnas(e, QStringLiteral("IDCLIENTE"), QStringLiteral("RAZON_SOCIAL"));
  } else if (vb::IgualAAlguno(n, {"TA_Cpte", "V_MA_MANTENIMIENTOS"})) {
    Columnas(e, QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n, QStringLiteral("V_TA_VENDEDORES"))) {
    Columnas(e, QStringLiteral("idvendedor"), QStringLiteral("NOMBRE"));
  } else if (Igual(n, QStringLiteral("V_MA_ARTICULOS"))) {
    if (deshabilitarArticulos) return EntradaCatalogo::ArticulosApagados;
    Columnas(e, ReglaD(n), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n, QStringLiteral("V_MV_COTIZAR"))) {
    Columnas(e, QStringLiteral("IDARTICULO"), QStringLiteral("COT_OBSERVACIONES"));
  } else if (Igual(n, QStringLiteral("MA_ARTICULOS"))) {
    Columnas(e, ReglaD(n), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n, QStringLiteral("MA_MODELOS"))) {
    Columnas(e, QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE"));
  } else if (Igual(n, QStringLiteral("MA_CHOFERES"))) {
    Columnas(e, QStringLiteral("CODIGO"), QStringLiteral("APELLIDO"));
  } else if (Igual(n, QStringLiteral("MA_DESTINATARIOS"))) {
    Columnas(e, QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"));
  } else if (Igual(n, QStringLiteral("MA_VEHICULOS"))) {
    Columnas(e, QStringLiteral("PATENTE"), QStringLiteral("PATENTE,TIPO_VEHICULO,MARCA,MODELO,TIPO"));
  } else if (Igual(n, QStringLiteral("MV_EJERCICIOS"))) {
    Columnas(e, QStringLiteral("PERIODO"), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n, QStringLiteral("TA_USUARIOS"))) {
    Columnas(e, QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE"));
  } else if (Igual(n.mid(0, 3), QStringLiteral("TA_")) || Igual(n.mid(4, 3), QStringLiteral("TA_"))) {
    if (e.Tabla.startsWith(QStringLiteral("FIS_"), Qt::CaseInsensitive)) e.Tabla = e.Tabla.mid(4);
    if (Igual(e.Tabla, QStringLiteral("TA_COMPROBANTES_1"))) e.Tabla = QStringLiteral("TA_COMPROBANTES");
    Columnas(e, QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n.left(3), QStringLiteral("MA_"))) {
    const bool razonSocial = QStringList{"MA_PRO", "MA_VEN", "MA_TRA", "MA_CON", "MA_AGE", "MA_CLI"}.contains(seis);
    Columnas(e, QStringLiteral("Codigo"), razonSocial ? QStringLiteral("Razon_Social") : QStringLiteral("Descripcion"));
  } else if (Igual(n.left(3), QStringLiteral("[MA"))) {
    if (seis == QLatin1String("[MA_CA")) Columnas(e, QStringLiteral("Codigo"), QStringLiteral("nombre"));
  } else if (Igual(n.left(3), QStringLiteral("MV_"))) {
    if (seis == QLatin1String("MV_PRO")) Columnas(e, QStringLiteral("ID"), QStringLiteral("ASUNTO"));
  } else if (vb::IgualAAlguno(n, {"SERIE", "MPAGO"})) {
    e.Tabla = QStringLiteral("VT_MP_PAGOS");
    Columnas(e, QStringLiteral("CodigoOpcional"), QStringLiteral("Descripcion"));
  } else if (Igual(n, QStringLiteral("TC"))) {
    e.Tabla = QStringLiteral("TA_COMPROBANTES");
    Columnas(e, QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n, QStringLiteral("V_TA_MOTIVOS"))) {
    Columnas(e, QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"));
  } else if (Igual(n, QStringLiteral("FECHA"))) {
    return EntradaCatalogo::Fecha;
  } else {
    return EntradaCatalogo::Desconocida;
  }
  return EntradaCatalogo::Aceptada;
}

bool AplicaPasoFinal(EstadoCatalogo& e, bool& restriccionVendedor) {
  restriccionVendedor = false;
  e.FiltroBusqueda.clear();
  e.parametrosFiltro.clear();
  const QString& t = e.Tabla;
  if (Igual(t, QStringLiteral("MA_CUENTAS_CAJAYBANCO"))) {
    e.Tabla = QStringLiteral("MA_CUENTAS");
    e.FiltroBusqueda =
        QStringLiteral("and (MEDIODEPAGO='' or MEDIODEPAGO IS NULL) and titulo = 0 AND CAJAYBANCO = 1");
    return true;
  }
  if (Igual(t, QStringLiteral("MA_CUENTAS"))) {
    e.FiltroBusqueda = QStringLiteral(" and Dada_De_Baja = 0 ");
    return true;
  }
  if (Igual(t, QStringLiteral("MA_CUENTAS/SOLOIMPUTABLES"))) {
    e.Tabla = QStringLiteral("MA_CUENTAS");
    e.FiltroBusqueda = QStringLiteral(
        " and (TIPOVISTA IS NULL OR TIPOVISTA = '') AND (MEDIODEPAGO IS NULL OR MEDIODEPAGO = '' OR MEDIODEPAGO = "
        "'RI' OR MEDIODEPAGO = 'RG' OR MEDIODEPAGO = 'RB')  AND TITULO = 0 AND Dada_De_Baja = 0 ");
    return true;
  }
  if (vb::IgualAAlguno(t, {"VT_CLIENTES", "VT_PROVEEDORES"})) {
    e.FiltroBusqueda = QStringLiteral("and Dada_De_Baja = 0");
    restriccionVendedor = true;
    return false;
  }
  if (vb::IgualAAlguno(t, {"V_MA_ARTICULOS", "VT_MA_ARTICULOS"})) {
    e.FiltroBusqueda = QStringLiteral("and SUSPENDIDO = 0");
    return true;
  }
  if (Igual(t, QStringLiteral("MA_CONTACTOS"))) {
    Columnas(e, QStringLiteral("IdContacto"), QStringLiteral("Nombre_y_Apellido"));
    return true;
  }
  if (Igual(t, QStringLiteral("V_TA_FAMILIAS"))) {
    Columnas(e, QStringLiteral("IDFAMILIA"), QStringLiteral("DESCRIPCION"));
    return true;
  }
  return false;
}

std::optional<AltaCatalogo> AltaDeTabla(const QString& tabla) {
  if (vb::IgualAAlguno(tabla, {"TA_ESTADOS", "TA_CCOSTO", "TA_CLASIFICACIONES", "TA_TIPOVEHICULO", "TA_MARCAVEHICULO",
                      "TA_PAISES", "TA_TIPICOS", "TA_TIPODOCUMENTO", "V_TA_Bancos", "V_Ta_Cajas", "V_TA_Categoria",
                      "V_TA_Cpra_Vta", "V_TA_DEPOSITO", "V_TA_DESTINO", "V_TA_MotivoCpra", "V_TA_MotivoStock",
                      "V_TA_MotivoVta", "V_TA_Origen", "V_TA_Rubros", "V_TA_STATUS", "V_TA_Tecnicos",
                      "V_TA_TIPOACEITES", "V_TA_TipoArticulo", "V_TA_Unidad", "V_TA_UnidadNegocio"})) {
    return AltaCatalogo{QStringLiteral("D010301"), 4};
  }
  if (Igual(tabla, QStringLiteral("V_MA_MANTENIMIENTOS"))) return AltaCatalogo{QStringLiteral("D010180"), 25};
  if (Igual(tabla, QStringLiteral("V_TA_VENDEDORES"))) return AltaCatalogo{QStringLiteral("D010160"), 4};
  return std::nullopt;
}

QString NombreCortoTabla(const QString& tabla) {
  QString s = tabla;
  for (const char* p : {"v_ta_", "v_ma_", "ta_", "ma_"}) s.remove(QLatin1String(p), Qt::CaseInsensitive);
  return s;
}

}  // namespace controls
