#include "lookup/Lib_ClsCons3.h"

#include <QFile>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/ServiciosDatos.h"
#include "lookup/Acceso.h"
#include "lookup/MascaraConsultas.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace lookup {

VentanaConsultaLista::~VentanaConsultaLista() = default;
VentanaConsultaArbol::~VentanaConsultaArbol() = default;

namespace {

bool Contiene(const QString& texto, QLatin1StringView que) { return texto.contains(que, Qt::CaseInsensitive); }
using vb::IgualSinBlancos;

void CopiaAjustes(const data::ServiciosConsultas& de, data::ServiciosConsultas& a) {
  a.gConnString = de.gConnString;
  a.gUsarMascarasConsultas = de.gUsarMascarasConsultas;
  a.gRutaMascaraConsultas = de.gRutaMascaraConsultas;
}

}  // namespace

Lib_ClsCons3::Lib_ClsCons3() = default;
Lib_ClsCons3::~Lib_ClsCons3() = default;

Lib_ClsCons3& Lib_ClsCons3::Actual() {
  data::ServiciosDatos& servicios = data::ServiciosDatos::Actual();
  if (auto* motor = dynamic_cast<Lib_ClsCons3*>(&servicios.Consultas())) return *motor;
  auto motor = std::make_shared<Lib_ClsCons3>();
  CopiaAjustes(servicios.Consultas(), *motor);
  servicios.SetConsultas(motor);
  return *motor;
}

Lib_ClsCons3& Lib_ClsCons3::Instala(FabricaVentanaLista lista, FabricaVentanaArbol arbol) {
  data::ServiciosDatos& servicios = data::ServiciosDatos::Actual();
  auto motor = std::make_shared<Lib_ClsCons3>();
  CopiaAjustes(servicios.Consultas(), *motor);
  motor->fabricaLista = std::move(lista);
  motor->fabricaArbol = std::move(arbol);
  servicios.SetConsultas(motor);
  return *motor;
}

void Lib_ClsCons3::Construye() {
  if (construido_) return;
  construido_ = true;
  // Each read that fails is skipped: the engine keeps its defaults.
  data::IgnoraErrores([&] { MuestraStock = ModGlobal::Cfg(QStringLiteral("MostrarStockenConsultas")); });
  vb::Variant* niveles[] = {&StkNivel1, &StkNivel2, &StkNivel3, &StkNivel4};
  for (int i = 0; i < 4; ++i) {
    data::IgnoraErrores([&] {
      const QString texto = ModGlobal::Cfg(QStringLiteral("Stk_Nivel") + QString::number(i + 1));
      *niveles[i] = texto.isEmpty() ? vb::Variant(0) : vb::Variant(texto);
    });
  }
  data::IgnoraErrores(
      [&] { usaConsultaLike_ = IgualSinBlancos(ModGlobal::Cfg(QStringLiteral("UsaConsultaLike")), "SI"); });
}

int Lib_ClsCons3::LimiteFilas() {
  int n = 0;
  data::IgnoraErrores([&] { n = qRound(util::TextoANumero(vb::Trim(ModGlobal::Cfg(QStringLiteral("TopConsArt"))))); });
  return n == 0 ? 1000 : n;
}

void Lib_ClsCons3::CreaMascaraConsultas() { EscribeMascarasEstandar(gRutaMascaraConsultas); }

int Lib_ClsCons3::Mostrar(QObject* ventana, const QString& nombre) { return ui::Operador::Actual().ShowModal(ventana, nombre); }

// ---- ConsultaSearch ----------------------------------------------------------------------------

void Lib_ClsCons3::ConsultaSearch(const QString& sql, QStringList* Cmps, const QString& Clave, QString& CampoBusqueda,
                                  QString& Where, const QString& SentenciaOpcional, bool TreeView,
                                  const QString& ValoresDefault) {
  Construye();
  ultimaSentencia_.clear();
  if (vb::Trim(Where).size() > 1 && !Where.startsWith(QLatin1Char('('))) {
    Where = QStringLiteral(" (") + Where + QStringLiteral(") ");
  }
  const QString n = QString::number(LimiteFilas());
  QString sentencia;

  std::optional<MascaraConsulta> registro;
  const bool esSelect = Contiene(sql, QLatin1StringView("SELECT"));
  if (!esSelect && gUsarMascarasConsultas) {
    // A mask file that cannot be read leaves the table without a record.
    data::IgnoraErrores([&] { registro = BuscaMascara(gRutaMascaraConsultas, sql); });
  }

  if (esSelect) {
    // The caller's statement.
    sentencia = sql;
    if (Contiene(sentencia, QLatin1StringView("V_MA_ARTICULOS")) && !Contiene(sentencia, QLatin1StringView("Stk_Stock_UDKG"))) {
      sentencia.replace(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("VT_MA_ARTICULOS"), Qt::CaseInsensitive);
    }
    if (!vb::Trim(Where).isEmpty()) {
      if (!Contiene(Where, QLatin1StringView("WHERE"))) Where = QStringLiteral(" WHERE ") + Where;
      sentencia += Where;
    }
  } else if (registro) {
    // The table's record of the mask file.
    QString tabla = LimpiaCampoMascara(registro->Tabla);
    QString columnas = registro->Campos;
    columnas.replace(QLatin1Char('|'), QLatin1Char(','));
    columnas = vb::Trim(columnas);
    if (columnas.startsWith(QLatin1Char(','))) columnas.remove(0, 1);
    if (columnas.endsWith(QLatin1Char(','))) columnas.chop(1);
    if (columnas.isEmpty()) columnas = QStringLiteral("*");
    if (CampoBusqueda.isEmpty()) {
      const int coma = columnas.indexOf(QLatin1Char(','));
      if (coma < 0) {
        ui::Operador::Actual().MsgBox(QStringLiteral("Debe configurar la consulta para esta tabla"), ui::vbInformation,
                                      QStringLiteral("Aviso al operador"));
        return;
      }
      CampoBusqueda = columnas.left(coma);
    }
    QString condicion = LimpiaCampoMascara(registro->Condicion);
    if (condicion.isEmpty() && !vb::Trim(Where).isEmpty()) condicion = Where;
    if ((IgualSinBlancos(tabla, "VT_PROVEEDORES") || IgualSinBlancos(tabla, "VT_CLIENTES")) &&
        vb::Trim(condicion).isEmpty()) {
      condicion = QStringLiteral("Dada_De_Baja = 0");
    }
    if (IgualSinBlancos(tabla, "V_MA_ARTICULOS")) {
      tabla = QStringLiteral("VT_MA_ARTICULOS");
      if (vb::Trim(condicion).isEmpty()) condicion = QStringLiteral("SUSPENDIDO = 0");
    }
    sentencia = QStringLiteral("SELECT TOP ") + n + QLatin1Char(' ') + columnas + QStringLiteral(" FROM ") + tabla +
                QStringLiteral(" with(nolock)");
    if (!vb::Trim(condicion).isEmpty()) sentencia += QStringLiteral(" WHERE ") + condicion;
    if (!CampoBusqueda.isEmpty()) sentencia += QStringLiteral(" ORDER BY ") + CampoBusqueda;
  } else if (!SentenciaOpcional.isEmpty()) {
    sentencia = SentenciaOpcional;
  } else {
    // A query built from the table's own columns.
    QString columnas;
    if (IgualSinBlancos(sql, "V_TA_Unidad")) {
      columnas = QStringLiteral("Descripcion,IdUnidad,");
      CampoBusqueda = QStringLiteral("IdUnidad");
    } else if (IgualSinBlancos(sql, "V_TA_DEPOSITO")) {
      columnas = QStringLiteral("Descripcion,Unidad,IdDeposito,");
      CampoBusqueda = QStringLiteral("IdDeposito");
    } else if (IgualSinBlancos(sql, "V_TA_STATUS")) {
      columnas = QStringLiteral("Descripcion,Tipo,CodigoEstado,");
      CampoBusqueda = QStringLiteral("CodigoEstado");
    } else {
      const bool conId = IgualSinBlancos(sql, "v_mv_mutuales") || IgualSinBlancos(sql, "V_MV_TROPA_STOCK");
      // The probe of a table that cannot be read takes no column; the dialog reports the query.
      data::IgnoraErrores([&] {
        data::DB_Dll& db = Db();
        data::SinMensajesDb silencio(db);
        ado::Recordset rs;
        db.AbrirRecordset(QStringLiteral("select top 1 * from ") + sql, rs);
        if (rs.State() == ado::adStateClosed) return;
        for (int i = 0; i < rs.Fields().Count(); ++i) {
          const QString nombre = rs.Fields(i).Name();
          const QString mayus = nombre.toUpper();
          if (mayus == QLatin1String("ID") || mayus == QLatin1String("FECHAHORA_MODIFICACION") ||
              mayus == QLatin1String("FECHAHORA_GRABACION")) {
            if (!conId) continue;
            CampoBusqueda = nombre;
          } else if (mayus == QLatin1String("DESCRIPCION") || mayus == QLatin1String("NOMBRE") ||
                     mayus == QLatin1String("DETALLE")) {
            CampoBusqueda = nombre;
          } else if (columnas.isEmpty()) {
            CampoBusqueda = nombre;
          }
          columnas = nombre + QLatin1Char(',') + columnas;
        }
        db.CierraRecordset(rs);
      });
    }
    if (columnas.isEmpty()) {
      columnas = QStringLiteral("*");
    } else {
      columnas.chop(1);
    }
    const QString condicion = QLatin1Char(' ') + Where;
    sentencia = QStringLiteral("SELECT TOP ") + n + QLatin1Char(' ') + columnas + QStringLiteral(" FROM ") + sql;
    if (!vb::Trim(condicion).isEmpty()) sentencia += QStringLiteral(" WHERE ") + condicion;
    sentencia += QStringLiteral(" ORDER BY ") + CampoBusqueda;
  }

  ultimaSentencia_ = sentencia;
  if (TreeView) {
    MuestraArbol(sentencia);
  } else {
    MuestraLista(Cmps, sentencia, Clave, CampoBusqueda, ValoresDefault);
  }
  CampoDevuelto.clear();
  if (Cmps) Cmps->clear();
}

void Lib_ClsCons3::MuestraArbol(const QString& sentencia) {
  Valores.reset();
  std::unique_ptr<VentanaConsultaArbol> arbol = fabricaArbol ? fabricaArbol() : nullptr;
  if (!arbol) {
    ValorDevuelto = QString();
    Checks = false;
    return;
  }
  arbol->sql = sentencia;
  arbol->CampoDevuelto = CampoDevuelto;
  arbol->CheckBoxes = Checks;
  arbol->Form_Load();
  Mostrar(arbol->Ventana(), QStringLiteral("Lib_FrmCons3Tree"));
  ValorDevuelto = arbol->ValorDevuelto;
  Valores = arbol->Valores;
  Checks = false;
  arbol->Form_Unload();
}

bool Lib_ClsCons3::MuestraLista(QStringList* Cmps, const QString& sentencia, const QString& Clave,
                                const QString& CampoBusqueda, const QString& ValoresDefault) {
  Valores.reset();
  Cantidades.reset();
  std::unique_ptr<VentanaConsultaLista> lista = fabricaLista ? fabricaLista() : nullptr;
  if (!lista) {
    ValorDevuelto = QString();
    Checks = false;
    return false;
  }
  VentanaConsultaLista& d = *lista;
  d.StkNivel1 = StkNivel1;
  d.StkNivel2 = StkNivel2;
  d.StkNivel3 = StkNivel3;
  d.StkNivel4 = StkNivel4;
  d.MuestraStock = MuestraStock;
  d.CfgUsaConsultaLIKE = usaConsultaLike_;
  d.OrdenarPorLwv = !Contiene(sentencia, QLatin1StringView("ORDER BY"));
  d.FiltroInicial = Clave;
  d.CampoBusqueda = CampoBusqueda;
  if (gConnString.isEmpty()) gConnString = Db().gConnString;
  d.sql = sentencia;
  d.gConnString = gConnString;
  d.CampoDevuelto = CampoDevuelto;
  d.CheckBoxes = Checks;
  d.UsaCantidades = UsaCantidades;
  d.ValoresDefault = ValoresDefault;
  d.CmpsDevueltos.reset();
  d.Valores.reset();
  d.Cantidades.reset();
  if (Cmps) d.CmpsDevueltos = *Cmps;
  d.Form_Load();
  Mostrar(d.Ventana(), QStringLiteral("Lib_FrmCons3"));
  Checks = false;
  Valores = d.Valores;
  Cantidades = d.Cantidades;
  ValorDevuelto = d.ValorDevuelto;
  d.CampoDevuelto.clear();
  d.Form_Unload();
  return true;
}

// ---- Option lists ------------------------------------------------------------------------------

std::unique_ptr<VentanaConsultaLista> Lib_ClsCons3::VentanaOpciones(const QString& Titulo, bool ConChecks) {
  std::unique_ptr<VentanaConsultaLista> d = fabricaLista ? fabricaLista() : nullptr;
  if (!d) return nullptr;
  d->PreparaOpciones(Titulo, ConChecks);
  return d;
}

QString Lib_ClsCons3::MenuOpciones(const QString& Titulo, const QStringList& Opc) {
  auto d = VentanaOpciones(Titulo, false);
  if (!d) return QString();
  int largo = Titulo.size();
  for (const QString& o : Opc) {
    d->AgregaOpcion(o, false);
    largo = std::max(largo, static_cast<int>(o.size()));
  }
  d->AnchoOpciones(largo);
  Mostrar(d->Ventana(), QStringLiteral("Lib_FrmCons3"));
  const QString r = d->ValorDevuelto.IsText() ? d->ValorDevuelto.AsString() : QString();
  d->Form_Unload();
  return r;
}

QString Lib_ClsCons3::CheckOpciones(const QString& Titulo, const QStringList& Opc) {
  auto d = VentanaOpciones(Titulo, true);
  if (!d) {
    Valores.reset();
    return QString();
  }
  int largo = Titulo.size();
  for (const QString& o : Opc) {
    d->AgregaOpcion(o.mid(1), o.startsWith(QLatin1Char('1')));
    largo = std::max(largo, static_cast<int>(o.size()));
  }
  d->AnchoOpciones(largo);
  Mostrar(d->Ventana(), QStringLiteral("Lib_FrmCons3"));
  Valores = d->Valores;
  d->Form_Unload();
  return QString();
}

QString Lib_ClsCons3::ConsultaDesdeArchivo(const QString& Titulo, const QString& QueArchivo, const QString&) {
  QString ruta = QueArchivo;
  ruta.remove(QLatin1Char('"'));
  QFile f(RutaEnDisco(ruta));
  if (vb::Trim(ruta).isEmpty() || !f.open(QIODevice::ReadOnly)) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No existe el archivo ") + QueArchivo +
                                      QStringLiteral(" que desea consultar consulta "),
                                  ui::vbOKOnly);
    return QString();
  }
  QStringList lineas;
  for (QByteArray b : f.readAll().split('\n')) {
    if (b.endsWith('\r')) b.chop(1);
    lineas << vb::FromUtf8OrWindows1252(b);
  }
  // The line break that ends the last line starts no line of its own.
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  auto d = VentanaOpciones(Titulo, false);
  if (!d) return QString();
  int largo = Titulo.size();
  for (const QString& l : lineas) {
    d->AgregaOpcion(l, false);
    largo = std::max(largo, static_cast<int>(l.size()));
  }
  d->AnchoOpciones(largo);
  Mostrar(d->Ventana(), QStringLiteral("Lib_FrmCons3"));
  const QString r = d->ValorDevuelto.IsText() ? d->ValorDevuelto.AsString() : QString();
  d->Form_Unload();
  return r;
}

}  // namespace lookup
