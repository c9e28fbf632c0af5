-- Views of the master data: the customers and suppliers of the account master, and the balances
-- of the accounts read from their vouchers and applications. A debt (invoices, debit notes,
-- tickets, proformas) is open by its amount less what was applied to it; a credit (credit notes,
-- receipts of the collections program) is pending by its amount less what it applied. The receipt
-- of a sale paid at once is applied to that sale when it is written, so it counts through its
-- application only. An annulled voucher owes and credits nothing (its annulment removes its
-- applications, both ways).
CREATE VIEW VT_CLIENTES AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'CL';
CREATE VIEW VT_PROVEEDORES AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'PR';

-- Open (unpaid) vouchers with their outstanding balance and seller, their date and amount, the
-- key taken apart (point of sale, number, letter), what was paid of them, their due date (the one
-- the voucher stored; its date when it stored none) and their currency. The due date is a column
-- of each branch, not an expression of the two, so that every engine hands it on as a date.
-- IMPORTE, SALDO and PAGO are in the local currency: a voucher kept in another currency (its
-- MONEDA other than 1) counts at the rate it stored (COTIZACION), as its journal entry does; its
-- amount and balance in its own currency are IMPORTE_MONEDA and SALDO_MONEDA (what was applied to
-- it is in its own currency). A voucher of the local currency counts at 1.
CREATE VIEW VE_CPTES_IMPAGOS AS
  SELECT TC, IDCOMPROBANTE, CUENTA, IDVENDEDOR, FECHA, CAST(IMPORTE_MONEDA * COTIZACION AS MONEY) AS IMPORTE,
         CAST(SALDO_MONEDA * COTIZACION AS MONEY) AS SALDO,
         SUBSTRING(IDCOMPROBANTE, 1, 4) AS SUCURSAL, SUBSTRING(IDCOMPROBANTE, 5, 8) AS NUMERO,
         SUBSTRING(IDCOMPROBANTE, 13, 1) AS LETRA, CAST((IMPORTE_MONEDA - SALDO_MONEDA) * COTIZACION AS MONEY) AS PAGO, VENCIMIENTO,
         MONEDA, COTIZACION, IMPORTE_MONEDA, SALDO_MONEDA
  FROM (
    SELECT C.TC, C.IDCOMPROBANTE, C.CUENTA, C.IDVENDEDOR, C.FECHA, C.FECHAESTFIN AS VENCIMIENTO, C.MONEDA,
      ISNULL(C.IMPORTE, 0) AS IMPORTE_MONEDA,
      CASE WHEN LTRIM(RTRIM(ISNULL(C.MONEDA, ''))) IN ('', '1') OR ISNULL(C.COTIZACION, 0) <= 0 THEN 1
           ELSE C.COTIZACION END AS COTIZACION,
      ISNULL(C.IMPORTE, 0) - ISNULL((SELECT SUM(A.IMPORTE) FROM MV_APLICACION A
        WHERE A.TCO_ORIGEN = C.TC AND A.IDCOMPROBANTE_ORIGEN = C.IDCOMPROBANTE), 0) AS SALDO_MONEDA
    FROM V_MV_CPTE C WHERE C.TC IN ('FC', 'ND', 'TK', 'TKFC', 'FP', 'EEFC', 'EEND') AND C.ANULADA = 0
      AND C.FECHAESTFIN IS NOT NULL
    UNION ALL
    SELECT C.TC, C.IDCOMPROBANTE, C.CUENTA, C.IDVENDEDOR, C.FECHA, C.FECHA AS VENCIMIENTO, C.MONEDA,
      ISNULL(C.IMPORTE, 0) AS IMPORTE_MONEDA,
      CASE WHEN LTRIM(RTRIM(ISNULL(C.MONEDA, ''))) IN ('', '1') OR ISNULL(C.COTIZACION, 0) <= 0 THEN 1
           ELSE C.COTIZACION END AS COTIZACION,
      ISNULL(C.IMPORTE, 0) - ISNULL((SELECT SUM(A.IMPORTE) FROM MV_APLICACION A
        WHERE A.TCO_ORIGEN = C.TC AND A.IDCOMPROBANTE_ORIGEN = C.IDCOMPROBANTE), 0) AS SALDO_MONEDA
    FROM V_MV_CPTE C WHERE C.TC IN ('FC', 'ND', 'TK', 'TKFC', 'FP', 'EEFC', 'EEND') AND C.ANULADA = 0
      AND C.FECHAESTFIN IS NULL) D
  WHERE SALDO_MONEDA <> 0;

-- Credit vouchers not yet applied, with their pending balance and seller, their key taken apart
-- and their date. SALDO is in the local currency, a credit of another currency at the rate it
-- stored, as above; SALDO_MONEDA is the balance in its own currency.
CREATE VIEW VE_CPTES_CREDITOS_PENDIENTES AS
  SELECT TC, IDCOMPROBANTE, CUENTA, IDVENDEDOR, CAST(SALDO_MONEDA * COTIZACION AS MONEY) AS SALDO, FECHA,
         SUBSTRING(IDCOMPROBANTE, 1, 4) AS SUCURSAL, SUBSTRING(IDCOMPROBANTE, 5, 8) AS NUMERO,
         SUBSTRING(IDCOMPROBANTE, 13, 1) AS LETRA, MONEDA, COTIZACION, SALDO_MONEDA
  FROM (
    SELECT C.TC, C.IDCOMPROBANTE, C.CUENTA, C.IDVENDEDOR, C.FECHA, C.MONEDA,
      CASE WHEN LTRIM(RTRIM(ISNULL(C.MONEDA, ''))) IN ('', '1') OR ISNULL(C.COTIZACION, 0) <= 0 THEN 1
           ELSE C.COTIZACION END AS COTIZACION,
      ISNULL(C.IMPORTE, 0) - ISNULL((SELECT SUM(A.IMPORTE) FROM MV_APLICACION A
        WHERE A.TC = C.TC AND A.IDCOMPROBANTE = C.IDCOMPROBANTE), 0) AS SALDO_MONEDA
    FROM V_MV_CPTE C WHERE C.TC IN ('NC', 'NCFP', 'RC', 'CB', 'EENC') AND C.ANULADA = 0) D
  WHERE SALDO_MONEDA <> 0;

-- The balance of each account: its debts less its pending credits.
CREATE VIEW Ve_SaldosCta AS
  SELECT Cuenta, SUM(Saldo) AS Saldo FROM (
    SELECT CUENTA AS Cuenta, SALDO AS Saldo FROM VE_CPTES_IMPAGOS
    UNION ALL
    SELECT CUENTA AS Cuenta, -SALDO AS Saldo FROM VE_CPTES_CREDITOS_PENDIENTES) S
  GROUP BY Cuenta;

-- The open balance of each voucher in its account, by type, point of sale, number and letter: a
-- debt's with its sign, a credit's against it (Saldo below zero). It is in the voucher's own
-- currency, as what is applied to it is (a credit note against an invoice in dollars applies
-- dollars); the account's balance in pesos is Ve_SaldosCta's.
CREATE VIEW VE_CPTES_SALDOS_TODOS_UNEG AS
  SELECT CUENTA AS Cuenta, TC, SUBSTRING(IDCOMPROBANTE, 1, 4) AS SUCURSAL, SUBSTRING(IDCOMPROBANTE, 5, 8) AS NUMERO,
         SUBSTRING(IDCOMPROBANTE, 13, 1) AS LETRA, SALDO_MONEDA AS Saldo
  FROM VE_CPTES_IMPAGOS
  UNION ALL
  SELECT CUENTA AS Cuenta, TC, SUBSTRING(IDCOMPROBANTE, 1, 4) AS SUCURSAL, SUBSTRING(IDCOMPROBANTE, 5, 8) AS NUMERO,
         SUBSTRING(IDCOMPROBANTE, 13, 1) AS LETRA, -SALDO_MONEDA AS Saldo
  FROM VE_CPTES_CREDITOS_PENDIENTES;
