-- The pending vouchers the voucher query lists, each a whole header row of its table:
--  - a sales delivery note is pending while it stands (not annulled, closed, blocked or a
--    complementary row) and one of its article lines still has a quantity above what the
--    vouchers made from it took (VT_V_MV_INSUMOS_APLICACION), by size: the lines of a return
--    note, of goods given back, have negative quantities;
--  - a work order is pending while it is not annulled and either no voucher was applied to it
--    (MV_APLICACION names it as origin, by its identity or by its parts) or one of its task lines
--    still carries no invoice number (an order invoiced task by task: the invoices took some of
--    its tasks and stamped them, the rest waits); whether it is finished is the caller's
--    condition;
--  - a budget is pending while it is neither annulled nor closed and no voucher was applied to it;
--  - a purchase delivery note is pending while it is neither annulled nor finished and no voucher
--    was applied to it.
-- The vouchers that some voucher was applied to, by their type and identity: the application
-- rows name their origin by its identity or only by its parts.
CREATE VIEW VT_MV_APLICACION_ORIGENES AS
  SELECT TCO_ORIGEN AS TC, IDCOMPROBANTE_ORIGEN AS IDCOMPROBANTE FROM MV_APLICACION
  UNION
  SELECT TCO_ORIGEN AS TC, SUCURSAL_ORIGEN + NUMERO_ORIGEN + LETRA_ORIGEN AS IDCOMPROBANTE FROM MV_APLICACION
  WHERE SUCURSAL_ORIGEN IS NOT NULL AND NUMERO_ORIGEN IS NOT NULL AND LETRA_ORIGEN IS NOT NULL;

CREATE VIEW V_RemitosPendientes AS
  SELECT C.* FROM V_MV_CPTE C
  WHERE C.TC = 'RM' AND C.ANULADA = 0 AND C.FINALIZADA = 0 AND ISNULL(C.BLOQUEADA, 0) = 0
    AND ISNULL(C.COMPLEMENTARIO, 0) = 0
    AND EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS I
                  LEFT JOIN VT_V_MV_INSUMOS_APLICACION A
                    ON A.TCO_ORIGEN = I.TC AND A.IDCOMPROBANTEORIGEN = I.IDCOMPROBANTE AND A.IDARTICULO = I.IDARTICULO
                WHERE I.TC = C.TC AND I.IDCOMPROBANTE = C.IDCOMPROBANTE AND I.IDCOMPLEMENTO = C.IDCOMPLEMENTO
                  AND ABS(ISNULL(I.CANTIDAD, 0)) - ABS(ISNULL(A.CantidadAplicada, 0)) > 0);

CREATE VIEW V_OT_Pendientes AS
  SELECT C.* FROM V_MV_CPTE C
  WHERE C.TC = 'OT' AND C.ANULADA = 0
    AND (NOT EXISTS (SELECT 1 FROM VT_MV_APLICACION_ORIGENES A WHERE A.TC = C.TC AND A.IDCOMPROBANTE = C.IDCOMPROBANTE)
         OR EXISTS (SELECT 1 FROM V_MV_CPTETAREAS T
                    WHERE T.TC = C.TC AND T.IDCOMPROBANTE = C.IDCOMPROBANTE AND T.IDCOMPLEMENTO = C.IDCOMPLEMENTO
                      AND ISNULL(T.NROFACTURA, '') = ''));

CREATE VIEW V_PR_PENDIENTES AS
  SELECT C.* FROM V_MV_CPTE C
  WHERE C.TC = 'PR' AND C.ANULADA = 0 AND C.FINALIZADA = 0
    AND NOT EXISTS (SELECT 1 FROM VT_MV_APLICACION_ORIGENES A WHERE A.TC = C.TC AND A.IDCOMPROBANTE = C.IDCOMPROBANTE);

CREATE VIEW C_RemitosPendientes AS
  SELECT C.* FROM C_MV_CPTE C
  WHERE C.TC = 'RMC' AND C.ANULADA = 0 AND ISNULL(C.FINALIZADO, 0) = 0
    AND NOT EXISTS (SELECT 1 FROM VT_MV_APLICACION_ORIGENES A WHERE A.TC = C.TC AND A.IDCOMPROBANTE = C.IDCOMPROBANTE);

CREATE VIEW SS_V_MV_CPTETERCEROS AS SELECT * FROM V_MV_CPTETERCEROS;

-- The additional tasks still to invoice: the task lines of a work order that a voucher was
-- already applied to (the order was invoiced) which no invoice has stamped yet, with the order's
-- customer.
CREATE VIEW VT_TAREASAFACTURAR AS
  SELECT C.CUENTA, T.IDTAREA, T.IDCOMPROBANTE, T.DESCRIPCION, T.HORAS, T.VALORHORA_S_IVA, T.ID
  FROM V_MV_CPTETAREAS T
  INNER JOIN V_MV_CPTE C ON C.TC = T.TC AND C.IDCOMPROBANTE = T.IDCOMPROBANTE AND C.IDCOMPLEMENTO = T.IDCOMPLEMENTO
  WHERE T.TC = 'OT' AND C.ANULADA = 0 AND ISNULL(T.NROFACTURA, '') = ''
    AND EXISTS (SELECT 1 FROM VT_MV_APLICACION_ORIGENES A WHERE A.TC = C.TC AND A.IDCOMPROBANTE = C.IDCOMPROBANTE);

-- What each article of a sales order (NP) that stands still waits for, in the article's base
-- unit: the order's lines of the article in base units (VT_V_MV_CPTEINSUMOS_UD) less what the
-- vouchers made from the order took of it in base units (never below 0). Whether the order is
-- finished is the caller's condition (V_MV_CPTE.FINALIZADA).
CREATE VIEW VT_V_MV_INSUMOS_NPPENDIENTEud AS
  SELECT L.TC, L.IDCOMPROBANTE, L.IDARTICULO,
         CASE WHEN L.CANTIDADBASE - ISNULL(A.CantidadAplicadaBase, 0) > 0
              THEN L.CANTIDADBASE - ISNULL(A.CantidadAplicadaBase, 0) ELSE 0 END AS PENDIENTE
  FROM (SELECT I.TC, I.IDCOMPROBANTE, I.IDARTICULO,
               SUM(I.CANTIDAD * I.UDMULTIPLICA / I.UDDIVIDE) AS CANTIDADBASE
        FROM VT_V_MV_CPTEINSUMOS_UD I INNER JOIN V_MV_CPTE C
          ON C.TC = I.TC AND C.IDCOMPROBANTE = I.IDCOMPROBANTE AND C.IDCOMPLEMENTO = I.IDCOMPLEMENTO
        WHERE I.TC = 'NP' AND C.ANULADA = 0
        GROUP BY I.TC, I.IDCOMPROBANTE, I.IDARTICULO) L
  LEFT JOIN VT_V_MV_INSUMOS_APLICACION A
    ON A.TCO_ORIGEN = L.TC AND A.IDCOMPROBANTEORIGEN = L.IDCOMPROBANTE AND A.IDARTICULO = L.IDARTICULO;
