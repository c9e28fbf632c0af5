#include "dialogs/widgets/FrmMenus.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <vector>

#include "common/forms/widgets/EstiloFormulario.h"
#include "platform/ui/Operador.h"

namespace dialogs {

namespace {

using Forma = FrmMenus::Forma;

// One entry of a menu as the table writes it.
struct Entrada {
  enum class Tipo { Item, Separador, Submenu, Lista } tipo = Tipo::Item;
  const char* nombre = "";
  const char* caption = "";
  const char* palabra = "";
  Forma forma = Forma::Palabra;
  bool oculta = false;
  std::vector<Entrada> hijos;
};

struct MenuCompartido {
  const char* nombre;
  const char* caption;  // never shown: a pop-up shows only its entries
  std::vector<Entrada> entradas;
};

Entrada Item(const char* nombre, const char* caption, const char* palabra, Forma forma, bool oculta = false) {
  return {Entrada::Tipo::Item, nombre, caption, palabra, forma, oculta, {}};
}
Entrada Sep(const char* nombre, bool oculta = false) {
  return {Entrada::Tipo::Separador, nombre, "-", "", Forma::SinManejador, oculta, {}};
}
Entrada Sub(const char* nombre, const char* caption, std::vector<Entrada> hijos) {
  return {Entrada::Tipo::Submenu, nombre, caption, "", Forma::SinManejador, false, std::move(hijos)};
}
// An item list: its item 0 with its placeholder caption; callers add the
// others.
Entrada Lista(const char* nombre, const char* caption, Forma forma) {
  return {Entrada::Tipo::Lista, nombre, caption, "", forma, false, {}};
}
MenuCompartido Menu(const char* nombre, const char* caption, std::vector<Entrada> entradas) {
  return {nombre, caption, std::move(entradas)};
}

// The 37 menus in the window's order. Separators carry a name only where a
// caller reaches them.
const std::vector<MenuCompartido>& Tabla() {
  static const std::vector<MenuCompartido> tabla = {
      Menu("mnu_Emergente", "Emergente",
           {Item("MNU_Emergente_Eliminar", "Eliminar", "Eliminar", Forma::PalabraOculta), Sep(""),
            Item("MNU_Emergente_Ejecutar", "Ejecutar", "Ejecutar", Forma::PalabraOculta), Sep(""),
            Item("MNU_Emergente_Cancelar", "Cancelar", "", Forma::PalabraOculta)}),
      Menu("MNU_EmergenteII", "EmergenteII",
           {Item("MNU_EmergenteII_Consultar", "Consultar - Visualizar", "Consultar", Forma::PalabraOculta), Sep(""),
            Item("MNU_EmergenteII_Reimprimir", "Reimprimir", "Reimprimir", Forma::PalabraOculta), Sep(""),
            Item("MNU_EmergenteII_Cancelar", "Cancelar", "", Forma::SoloOculta)}),
      Menu("MNU_EmergenteIII", "EmergenteIII",
           {Lista("MNU_EmergenteIII_Tecnicos", "(Tecnico)", Forma::CaptionRecortado), Sep(""),
            Item("MNU_EmergenteIII_Cancelar", "Cancelar", "", Forma::PalabraOculta)}),
      Menu("MNU_EmergenteIV", "EmergenteIV",
           {Item("MNU_EmergenteIV_Editar", "&Editar Solicitud", "EditarSolicitud", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteIV_Cancelar", "&Cancelar", "", Forma::SinManejador)}),
      Menu(
          "MNU_EmergenteV", "EmergenteV",
          {Item("Mnu_EmergenteV_Citar", "&Citar", "Citar", Forma::Palabra), Sep(""),
           Item("Mnu_EmergenteV_SeleccionarTodo", "&Seleccionar Todo", "seleccionar_todas", Forma::Palabra),
           Item("Mnu_EmergenteV_QuitarTodo", "&Quitar Todo", "deseleccionar_todas", Forma::Palabra), Sep(""),
           Item("Mnu_EmergenteV_EditarPostulante", "&Editar Ficha del Postulante", "Editar_Postulante", Forma::Palabra),
           Sep(""),
           Item("Mnu_EmergenteV_EliminarBusqueda", "Eliminar Resultado Busqueda", "EliminarResultadoBusqueda",
                Forma::Palabra),
           Sep(""), Item("Mnu_EmergenteV_Cancelar", "&Cancelar", "", Forma::Palabra)}),
      Menu("MNU_EmergenteVI", "EmergenteVI",
           {Item("MNU_EmergenteVIAprobar", "Aprobar", "Aprobar", Forma::MarcaPalabra),
            Item("MNU_CitarEvaluar", "Citar para &Evaluación", "CitarEvaluar", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteVIAnulBActual", "Anular para la Búsqueda Actual", "AnularActual", Forma::Palabra),
            Item("MNU_EmergenteVIAnulTodaslasB", "Anular para Todas las Búsquedas", "AnularTodas", Forma::Palabra),
            Sep(""),
            Item("MNU_EmergenteVIEditaPostulante", "Editar la Ficha del Postulante", "EditaFichaPostulante",
                 Forma::Palabra),
            Sep(""), Item("MNU_EmergenteVICAncelar", "Cancelar", "", Forma::SinManejador)}),
      Menu("MNU_EmergenteVII", "EmergenteVII",
           {Item("MNU_EmergenteVII_Presentar", "Presentar al Cliente", "PresentarAlCliente", Forma::Palabra),
            Item("MNU_EmergenteVII_Contratar", "Contratar", "Contratar", Forma::MarcaPalabra), Sep(""),
            Item("MNU_EmergenteVIIDescartarEsta", "Descartar para esta Búsqueda", "AnularActual", Forma::Palabra),
            Item("MNU_EmergenteVIIDescartarTodas", "Descartar para Todas las Búsquedas", "AnularTodas", Forma::Palabra),
            Sep(""), Item("MNU_EmergenteVIIVerEntrevistas", "Ver Entrevistas", "VerEntrevistas", Forma::Palabra),
            Item("MNU_EmergenteVIIVerEvaluaciones", "Ver Evaluaciones", "VerEvaluaciones", Forma::Palabra),
            Item("MNU_VerEntrevistasEvaluaciones", "Ver Entrevistas y Evaluaciones", "VerEntrevistasEvaluaciones",
                 Forma::Palabra),
            Sep(""), Item("MNU_EmergenteVCancelar", "Cancelar", "", Forma::SinManejador)}),
      Menu("MNU_EmergenteVIII", "EmergenteVIII",
           {Item("MNU_EmergenteVIIIBuscar", "Buscar el Archivo", "Buscar", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteVIIIAbrirArchivo", "Abrir el Archivo", "Abrir", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteVIIICancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("MNU_EmergenteIX", "EmergenteIX",
           {Item("MNU_EmergenteIX_EliminarEntrevista", "Eliminar Entrevista", "EliminarEntrevista", Forma::Palabra),
            Item("MNU_EmergenteIX_EliminarEvaluacion", "Eliminar Evaluación", "EliminarEvaluacion", Forma::Palabra),
            Sep(""), Item("MNU_EmergenteIX_Cancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("mnu_EmergenteX", "EmergenteX",
           {Item("MNU_EmergenteX_Eliminar", "Eliminar", "Eliminar", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteX_Cancelar", "Cancelar", "", Forma::SinManejador)}),
      Menu("MNU_EmergenteXI", "EmergenteXI",
           {Sub("MNU_EmergenteXIEliminarMenu", "Eliminar Menu",
                {Lista("MNU_EmergenteXIMenu", "(Menu)", Forma::Etiqueta)}),
            Sep(""), Item("MNU_EmergenteXI_EliminarTodos", "Eliminar todos los menús", "EliminarTodos", Forma::Palabra),
            Sep(""), Item("MNU_EmergenteXICancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("MNU_EmergenteXII", "EmergenteXII",
           {Item("EmergenteXII_EditarOrden", "Editar Orden", "EditarOrden", Forma::Palabra),
            Item("EmergenteXII_FinalizarOrden", "Finalizar Orden", "FinalizarOrden", Forma::Palabra), Sep(""),
            Item("EmergenteXII_NuevaOrden", "Nueva Orden", "NuevaOrden", Forma::Palabra),
            Item("EmergenteXII_CargarTareaDiaria", "Cargar Tarea", "CargarTareasDiarias", Forma::Palabra), Sep(""),
            Item("EmergenteXII_CambiarFechas", "Cambiar Fechas  Cronograma", "CambiarFechas", Forma::Palabra),
            Item("EmergenteXII_CambiarCronograma", "Cambiar Cronograma ", "CambiarCronograma", Forma::Palabra),
            Item("EmergenteXII_CambiarOrigen", "Cambiar Comprobante Origen", "CambiarOrigen", Forma::Palabra), Sep(""),
            Item("EmergenteXII_CambiarEstado", "Cambiar Estado", "CambiarEstado", Forma::Palabra),
            Item("EmergenteXII_HistorialEstados", "Ver Historial Estados", "HistorialEstados", Forma::Palabra), Sep(""),
            Item("EmergenteXII_Eliminar", "Eliminar Ordenes Seleccionadas ", "EliminarOrdenes", Forma::Palabra),
            Sep(""), Item("EmergenteXII_SeleccionarTodas", "Seleccionar Todas", "SeleccionarTodas", Forma::Palabra),
            Sep(""), Item("EmergenteXII_Cancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("MNU_EmergenteXIII", "EmergenteXIII",
           {Sub("Mnu_Campos", "Campos", {Lista("Mnu_Campo", "...", Forma::Etiqueta)}),
            Sub("MNU_Operadores", "Operadores", {Lista("MNU_Operador", "...", Forma::Etiqueta)}),
            Sub("MNU_OperadoresLogicos", "Operadores Lógicos", {Lista("MNU_OperadorLogico", "...", Forma::Etiqueta)}),
            Sep(""), Item("MNU_EmergenteXIII_Cancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("MNU_EmergenteXIV", "EmergenteXIV",
           {Item("MNU_EmergenteXIV_Agenda", "Abrir Agenda", "Agenda", Forma::Palabra),
            Item("MNU_EmergenteXIV_Sistema", "Información del Sistema", "Sistema", Forma::Palabra),
            Item("MNU_EmergenteXIV_Red", "Nuevo PDV", "Red", Forma::Palabra),
            Item("MNU_EmergenteXIV_TarquelUpdate", "Tareas automaticas", "TareasAutomaticas", Forma::Palabra),
            Item("MNU_EmergenteXIV_Apagar", "Apagar el Monitor", "Apagar", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteXIV_Cancelar", "Cancelar", "", Forma::SinManejador)}),
      Menu("MNU_EmergenteXV", "EmergenteXV",
           {Sub("Vistas", "Vistas",
                {Item("MNU_View_Icono", "Icono", "Iconos", Forma::Palabra),
                 Item("MNU_View_Icono_Pequeno", "Iconos Pequeños", "IconosPequeños", Forma::Palabra),
                 Item("MNU_View_Lista", "Lista", "Lista", Forma::Palabra),
                 Item("MNU_View_Reporte", "Reporte", "Reporte", Forma::Palabra)})}),
      Menu("MNU_Emergente_XVI", "Emergente_XVI",
           {Item("MNU_InsertaVentanaPersonalizada", "Insertar Nueva Ventana Personalizada", "Insertar", Forma::Palabra),
            Sep(""),
            Sub("MNU_EliminaVentanaPersonalizada", "Eliminar Ventana Personalizada",
                {Lista("MNU_VentanaPersonalizada", "(Vacio...)", Forma::Etiqueta)}),
            Item("MNU_EmergenteXVI_Cancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("MNU_Emergente_XV", "Emergente_XV",
           {Item("MNU_Emergente_XV_VerDetalle", "Ver Detalle", "VerDetalle", Forma::Palabra),
            Sep("MNU_Emergente_XV_acasad", true),
            Item("MNU_Emergente_XV_VerAsiento", "Ver Asiento", "VerAsiento", Forma::Palabra, true), Sep(""),
            Item("MNU_Emergente_XV_Cancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("MNU_EmergenteXViIIi", "EmergenteXVIII",
           {Item("MNU_EmergenteXViII_LetraDefault", "Establecer como Predeterminada", "EstablecerDefault",
                 Forma::Palabra),
            Sep(""), Item("EmergenteXVIiI_Cancelar", "Cancelar", "", Forma::SinManejador)}),
      Menu("MNU_EmergenteXXV", "EmergenteXXV",
           {Item("MNU_EmergenteXXV_Depositar", "Depositar Cheques", "Depositar", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteXXV_Cancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("MNU_EmergenteXXVI", "EmergenteXXVI",
           {Item("MNU_EmergenteXXVI_Editar", "Editar", "Editar", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteXXVI_Cancelar", "Cancelar", "Cancelar", Forma::Palabra)}),
      Menu("MNU_EmergenteXXVIII", "EmergenteXXVIII",
           {Item("MNU_EmergenteXXVIICambiaImporte", "Aplicar", "CambiarImporte", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteXXVIICancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("MNU_EmergenteXXIX", "EmergenteXXIX",
           {Item("MNU_EmergenteXXIXReimprimir", "Reimprimir", "Reimprimir", Forma::Palabra),
            Item("MNU_EmergenteXXIXEditarParte", "Ver Parte de Consumo", "EditarParte", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteXXIXCancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("mnu_EmergenteXXXI", "EmergenteXXXI",
           {Item("MNU_EmergenteXXXIAsiento", "&Ver Asiento", "", Forma::SinManejador),
            Item("MNU_EmergenteXXXIRechazar", "&Rechazar", "", Forma::SinManejador), Sep(""),
            Item("MNU_EmergenteXXXICancelar", "&Cancelar", "", Forma::SinManejador)}),
      Menu("mnu_EmergenteXXX", "EmergenteXXX",
           {Item("MNU_EmergenteXXX_NoInformado", "Cambiar Importe", "cambiar", Forma::Palabra), Sep(""),
            Item("MNU_EmergenteXXX_Cancelar", "Cancelar", "", Forma::SinManejador)}),
      Menu("mnu_emergenteXXXII", "EmergenteXXXII",
           {Item("mnu_emergenteXXXII_Finalizar", "&Finalizar Nota de Pedido", "NP_Finalizar", Forma::Palabra),
            Item("mnu_emergenteXXXII_Nueva", "&Nueva Nota de Pedido", "NP_Nueva", Forma::Palabra), Sep(""),
            Item("mnu_emergenteXXXII_Cancelar", "&Cancelar", "NP_Cancelar", Forma::Palabra)}),
      Menu("mnu_emergenteXXXIII", "EmergenteXXXIII",
           {Item("mnu_emergenteXXXIII_Finalizar", "&Finalizar Tarea (Completada)", "FinalizarTarea", Forma::Palabra),
            Item("mnu_emergenteXXXIII_Insertar", "&Insertar Tarea", "Insertar", Forma::Palabra),
            Item("mnu_emergenteXXXIII_Editar", "&Editar Tarea Original", "Editar", Forma::Palabra),
            Item("mnu_emergenteXXXIII_Usuario", "Cambiar &Técnico", "CambiaTecnico", Forma::Palabra),
            Item("mnu_emergenteXXXIII_Imprimir", "&Imprimir Tarea", "Imprimir", Forma::Palabra), Sep(""),
            Item("Mnu_emergenteXXXIII_Cargar", "Cargar &Tarea", "CargarTareasDiarias", Forma::Palabra), Sep(""),
            Item("mnu_emergenteXXXIII_CambiarEstado", " Cambiar Estado", "CambiarEstado", Forma::Palabra),
            Item("mnu_emergenteXXXIII_VerHistorial", "Ver Historial", "HistorialEstados", Forma::Palabra), Sep(""),
            Item("mnu_emergenteXXXIII_Cancelar", "&Cancelar", "", Forma::SinManejador)}),
      Menu("mnu_EmergenteXXXIV", "EmergenteXXXIV",
           {Item("mnu_EmergenteXXXIV_ArtSustituto", "&Cargar Artículo Sustituto", "ArtSustituto", Forma::Palabra),
            Sep(""), Item("mnu_EmergenteXXXIV_Cancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("mnu_EmergenteXXXIIV", "EmergenteXXXIIV",
           {Item("mnu_EmergenteXXXIIV_Nuevo", "&Nueva Novedad", "Nuevo", Forma::Palabra),
            Item("mnu_EmergenteXXXIIV_Edit", "&Editar Novedad", "Edit", Forma::Palabra), Sep(""),
            Item("mnu_EmergenteXXXIIV_ConvertirTarea", "&Convertir en Tarea", "ConvertirTarea", Forma::Palabra),
            Sep(""), Item("mnu_EmergenteXXXIIV_Cancelar", "&Cancelar", "", Forma::Palabra)}),
      Menu("mnu_EmergenteZ1", "EmergenteZ1",
           {Item("mnu_EmergenteZ1_MarcarSel", "&Marcar los registros seleccionados", "MarCarSel", Forma::Palabra),
            Sep(""),
            Item("mnu_EmergenteZ1_QuitarSel", "&Quitar de la conciliacion los registros seleccionados", "QuitarSel",
                 Forma::Palabra),
            Sep(""),
            Item("mnu_EmergenteZ1_VerAsiento", "&Ver detalle del Comprobante", "VerComprobante", Forma::Palabra),
            Sep(""), Item("mnu_EmergenteZ1_Cancelar", "&Cancelar", "Cancelar", Forma::Palabra)}),
      Menu("mnuDorvakI", "EmergenteDorvakI",
           {Item("mnu_DorvakCopiarA", "Copiar Recibo a ...", "CopiarA", Forma::Palabra),
            Item("mnu_DorvakICancelar", "Cancelar", "Cancelar", Forma::Palabra)}),
      Menu("mnuEmergenteConcBancarias", "EmergenteConcBancarias",
           {Item("mnuConcCargarAsiento", "&Cargar Asiento", "Cargar", Forma::Palabra),
            Item("mnuConcVerAsiento", "&Ver Asiento", "VerAsiento", Forma::Palabra),
            Item("mnuConcExportar", "&Exportar Grilla", "Exportar", Forma::Palabra),
            Item("mnuConcEliminar", "Eliminar de Conciliación", "Eliminar", Forma::Palabra),
            Item("mnu_ConcCancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("mnuGourmet", "EmergenteGourmet",
           {Item("mnu_ImprimirComanda", "Imprimir Comanda", "ImprimirComanda", Forma::Palabra),
            Item("mnuCerrarMesa", "Cerrar Mesa", "Cerrar", Forma::Palabra),
            Item("mnu_CobrarMesa", "Cobrar Mesa", "Cobrar", Forma::Palabra),
            Item("mnu_Reservar", "Reservar Mesa", "Reservar", Forma::Palabra),
            Item("mnu_CancelarReservar", "Cancelar Reserva", "CancelarReserva", Forma::Palabra),
            Item("mnu_UnificarMesa", "Unificar Mesa", "Unificar", Forma::Palabra),
            Item("mnu_CambiarMesa", "Cambiar Mesa", "CambiarMesa", Forma::Palabra), Sep(""),
            Item("mnuCancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("mnu_Reparto", "EmergenteReparto",
           {Item("mnu_RepartoModificarNP", "Modificar Pedido", "Modificar", Forma::Palabra),
            Item("mnu_RepartoAnularNP", "Anular Comprobante", "Anular", Forma::Palabra),
            Item("mnu_RepartoGenerarRM", "Generar Remito", "GenerarRM", Forma::Palabra),
            Item("mnu_RepartoCancelar", "Cancelar", "", Forma::Palabra)}),
      Menu("MNU_CRM", "MNU_CRM",
           {Item("MNU_CRM_Reimpresion", "Reimprimir Comprobante por Pantalla", "Reimpresion", Forma::Palabra),
            Item("MNU_CRM_Cancelar_Click", "Cancelar", "", Forma::Palabra)}),
      Menu("MENU_EMERGENTE_CONSULTA_SALDOS", "EMERGENTE_CONSULTA_SALDOS",
           {Item("MENU_EMERGENTE_CONSULTA_SALDOS_DETALLE_CPTES", "Detalle de Comprobantes Pendientes",
                 "ACCESO_A_COMPROBANTES", Forma::Palabra),
            Item("MENU_EMERGENTE_CONSULTA_CTACTE", "Reporte Cuenta Corriente", "MENU_EMERGENTE_CONSULTA_CTACTE",
                 Forma::Palabra),
            Item("MENU_EMERGENTE_CONSULTA_CTACTERES", "Reporte Cuenta Corriente Resumido",
                 "MENU_EMERGENTE_CONSULTA_CTACTERES", Forma::Palabra),
            Item("MENU_EMERGENTE_CONSULTA_CH_CARTERA", "Consulta Cheques en Cartera", "ACCESO_A_CHEQUES_EN_CARTERA",
                 Forma::Palabra),
            Sep(""),
            Item("MENU_EMERGENTE_CONSULTA_SALDOS_COBRANAS", "Ingresar Cobranzas", "ACCESO_A_PAGOS_COBRANZAS",
                 Forma::Palabra),
            Sep(""),
            Item("MENU_EMERGENTE_CONSULTA_SALDOS_INGRESO_A_CUENTA", "Ingreso a Cuenta", "ACCESO_A_CUENTA",
                 Forma::Palabra),
            Item("MENU_EMERGENTE_CONSULTA_SALDOS_CRM", "Ingreso a CRM del Cliente", "ACCESO_A_CRM", Forma::Palabra),
            Sep(""),
            Item("MENU_EMERGENTE_CONSULTA_SALDOS_EMAIL", "Enviar e-Mail", "MENU_EMERGENTE_CONSULTA_SALDOS_EMAIL",
                 Forma::Palabra),
            Sep(""), Item("MENU_EMERGENTE_CONSULTA_SALDOS_CANCELAR", "Cancelar", "", Forma::Palabra)}),
      Menu(
          "MNU_EMERGENTE_COBRANZAS_GLOBALES", "EMERGENTE_COBRANZAS_GLOBALES",
          {Item("MNU_EMERGENTE_COBRANZAS_GLOBALES_AGREGAR_CUOTAS", "Incrementar Cuotas", "INCREMENTAR_CUOTAS",
                Forma::Palabra),
           Item("MNU_EMERGENTE_COBRANZAS_GLOBALES_ANULAR", "Anular Comprobante", "CobGlobales_Anular", Forma::Palabra),
           Sep(""),
           Item("MNU_EMERGENTE_COBRANZAS_GLOBALES_COBRANZAS_ANTERIORES",
                "Aplicar Cobranzas Anteriores / Pagos Parciales (CB)", "CobGlobales_AplicaAnteriores", Forma::Palabra),
           Item("MNU_EMERGENTE_COBRANZAS_GLOBALES_COBRANZAS_ANTERIORES_CBFP",
                "Aplicar Cobranzas Anteriores / Pagos Parciales (CBFP)", "CobGlobales_AplicaAnterioresCBFP",
                Forma::Palabra),
           Sep(""),
           Item("MNU_EMERGENTE_COBRANZAS_GLOBALES_CONSULTA_CLIENTE", "Consulta Cliente", "CobGlobales_ConsultaCliente",
                Forma::Palabra),
           Sep(""), Item("MNU_ConsultaPlanDePagos", "Consulta Plan De Pagos", "CONSULTA_PLAN_DE_PAGOS", Forma::Palabra),
           Item("MNU_CobranzasGlobalesConsultaCancelacionCuotas", "Consulta Cancelación ", "CONSULTA_CANCELACION",
                Forma::Palabra),
           Item("MNU_EMERGENTE_COBRANZAS_GLOBALES_Cancelar", "Cancelar", "", Forma::SinManejador)}),
      Menu("MNU_EMERGENTE_COMANDA_RESERVAS", "EMERGENTE_COMANDA_RESERVAS",
           {Item("Mnu_Confirmada", "Confirmada", "Confirmada", Forma::Palabra),
            Item("Mnu_Cancelada", "Cancelada", "Cancelada", Forma::Palabra),
            Item("Mnu_AsignarMesa", "Asginar Mesa", "AsignarMesa", Forma::Palabra)}),
  };
  return tabla;
}

constexpr const char* kPalabra = "palabra";
constexpr const char* kForma = "forma";
constexpr const char* kLista = "lista";    // the item list an item belongs to
constexpr const char* kIndice = "indice";  // its number in that list

void Llena(FrmMenus& ventana, QMenu* menu, const std::vector<Entrada>& entradas) {
  for (const Entrada& e : entradas) {
    QAction* a = nullptr;
    switch (e.tipo) {
      case Entrada::Tipo::Separador: a = menu->addSeparator(); break;
      case Entrada::Tipo::Submenu: {
        QMenu* sub = menu->addMenu(QString::fromUtf8(e.caption));
        sub->setObjectName(QString::fromUtf8(e.nombre));
        Llena(ventana, sub, e.hijos);
        a = sub->menuAction();
        break;
      }
      case Entrada::Tipo::Item:
      case Entrada::Tipo::Lista:
        a = menu->addAction(QString::fromUtf8(e.caption));
        a->setProperty(kPalabra, QString::fromUtf8(e.palabra));
        a->setProperty(kForma, static_cast<int>(e.forma));
        if (e.tipo == Entrada::Tipo::Lista) {
          a->setProperty(kLista, QString::fromUtf8(e.nombre));
          a->setProperty(kIndice, 0);
          a->setData(QString());
        }
        if (e.forma == Forma::MarcaPalabra) {
          a->setCheckable(true);
          a->setChecked(true);
        }
        QObject::connect(a, &QAction::triggered, &ventana, [&ventana, a] { ventana.Elegido(a); });
        break;
    }
    a->setObjectName(QString::fromUtf8(e.nombre));
    if (e.oculta) a->setVisible(false);
  }
}

}  // namespace

FrmMenus::FrmMenus(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmMenus"));
  for (const MenuCompartido& m : Tabla()) {
    auto* menu = new QMenu(QString::fromUtf8(m.caption), this);
    const QString nombre = QString::fromUtf8(m.nombre);
    menu->setObjectName(nombre);
    Llena(*this, menu, m.entradas);
    menus_.insert(nombre, menu);
    orden_ << nombre;
  }
  // Form_Load: an empty answer, then the common look.
  PRespuesta.clear();
  forms::AplicarEstiloFormulario(this);
}

void FrmMenus::Salir() { hide(); }

QMenu* FrmMenus::Menu(const QString& nombre) const { return menus_.value(nombre, nullptr); }

QAction* FrmMenus::Entrada(const QString& nombre) const {
  // Items are children of their menus, the menus of the window; an item list's
  // first child of that name is its item 0.
  return findChild<QAction*>(nombre);
}

int FrmMenus::AgregaItem(const QString& lista, const QString& caption, const QString& tag) {
  QAction* primero = Entrada(lista);
  if (!primero || primero->property(kLista).toString() != lista) return -1;
  auto* menu = qobject_cast<QMenu*>(primero->parent());
  if (!menu) return -1;
  // Behind the last item of the list.
  QAction* ultimo = primero;
  int indice = 0;
  const QList<QAction*> acciones = menu->actions();
  for (QAction* a : acciones) {
    if (a->property(kLista).toString() == lista) {
      ultimo = a;
      indice = std::max(indice, a->property(kIndice).toInt());
    }
  }
  const qsizetype pos = acciones.indexOf(ultimo);
  QAction* siguiente = pos + 1 < acciones.size() ? acciones[pos + 1] : nullptr;
  auto* a = new QAction(caption, menu);
  a->setObjectName(lista);
  a->setProperty(kPalabra, QString());
  a->setProperty(kForma, primero->property(kForma));
  a->setProperty(kLista, lista);
  a->setProperty(kIndice, indice + 1);
  a->setData(tag);
  menu->insertAction(siguiente, a);
  connect(a, &QAction::triggered, this, [this, a] { Elegido(a); });
  return indice + 1;
}

void FrmMenus::Muestra(const QString& nombre) {
  QMenu* menu = Menu(nombre);
  if (!menu) return;
  ui::Operador::Actual().ShowModal(menu, nombre);
}

void FrmMenus::Elegido(QAction* item) {
  switch (static_cast<Forma>(item->property(kForma).toInt())) {
    case Forma::Palabra: PRespuesta = item->property(kPalabra).toString(); break;
    case Forma::PalabraOculta:
      PRespuesta = item->property(kPalabra).toString();
      Salir();
      break;
    case Forma::SoloOculta: Salir(); break;
    case Forma::Etiqueta: PRespuesta = item->data().toString(); break;
    case Forma::CaptionRecortado:
      PRespuesta = item->text().trimmed();
      Salir();
      break;
    case Forma::MarcaPalabra:
      item->setChecked(true);
      PRespuesta = item->property(kPalabra).toString();
      break;
    case Forma::SinManejador: break;
  }
}

}  // namespace dialogs
