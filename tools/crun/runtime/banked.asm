; Banked calls and banked data on the test machine's flat memory: a bank entry (an '&' label)
; holds an object's or a function's 24-bit address, low byte first, and the bank byte is not
; looked at (there is one bank). The loads through an entry take its address in __oper1 or
; __oper2 and leave the value where that operand of its type lives (a char in A, or in __oper2
; for operand 2); the stores through an entry take it in __oper2 and the value as operand 1 has
; it. The far-address forms take the object's address itself. A, X and Y are kept unless they
; carry the result.

; __banked_function_call: the function whose entry __addr_reg holds the address of; A (a char
; argument) and X and Y are passed on unchanged.
__banked_function_call:
		sta	__crun_sa
		sty	__crun_sy
		ldy	#0
		lda	(__addr_reg),y
		sta	__crun_p
		iny
		lda	(__addr_reg),y
		sta	__crun_p+1
		ldy	__crun_sy
		lda	__crun_sa
		jmp	(__crun_p)

; __crun_entry_x: __crun_p = the address held in the entry whose address is in the page-zero
; word at X. Changes A and Y.
__crun_entry_x:	lda	0,x
		sta	__crun_p
		lda	1,x
		sta	__crun_p+1
		ldy	#0
		lda	(__crun_p),y
		pha
		iny
		lda	(__crun_p),y
		sta	__crun_p+1
		pla
		sta	__crun_p
		rts

; __crun_object_x: __crun_p = the page-zero word at X (a far address: its bank byte is not read).
__crun_object_x:	lda	0,x
		sta	__crun_p
		lda	1,x
		sta	__crun_p+1
		rts

; Reads through __crun_p: a char into A, a word into the page-zero word at X (and the bank byte
; of a three-byte pointer into the byte at X+8, __oper1_high8 or __oper2_high8). Y is used.
__crun_read_char:	ldy	#0
		lda	(__crun_p),y
		rts
__crun_read_word:	ldy	#0
		lda	(__crun_p),y
		sta	0,x
		iny
		lda	(__crun_p),y
		sta	1,x
		rts
__crun_read_ptr:	jsr	__crun_read_word
		iny
		lda	(__crun_p),y
		sta	8,x
		rts

__ind_banked_oper1_char_load:
		stx	__crun_sx
		sty	__crun_sy
		ldx	#__oper1
		jsr	__crun_entry_x
		jsr	__crun_read_char
		jmp	__crun_char_done
__ind_banked_oper2_char_load:
		sta	__crun_sa
		stx	__crun_sx
		sty	__crun_sy
		ldx	#__oper2
		jsr	__crun_entry_x
		jsr	__crun_read_char
		sta	__oper2
		lda	__crun_sa
; The char routines end here: X and Y back, and N and Z for the char in A, as an lda leaves
; them (the generated code tests a loaded char with a branch at once).
__crun_char_done:	ldx	__crun_sx
		ldy	__crun_sy
		ora	#0
		rts

__ind_banked_oper1_int_load:
		jsr	__crun_save_all
		ldx	#__oper1
		jsr	__crun_entry_x
		jsr	__crun_read_word
		jmp	__crun_restore_all
__ind_banked_oper2_int_load:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_entry_x
		jsr	__crun_read_word
		jmp	__crun_restore_all
__ind_banked_oper1_ptr_load:
		jsr	__crun_save_all
		ldx	#__oper1
		jsr	__crun_entry_x
		jsr	__crun_read_ptr
		jmp	__crun_restore_all
__ind_banked_oper2_ptr_load:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_entry_x
		jsr	__crun_read_ptr
		jmp	__crun_restore_all

__banked_oper1_char_load:
		stx	__crun_sx
		sty	__crun_sy
		ldx	#__oper1
		jsr	__crun_object_x
		jsr	__crun_read_char
		jmp	__crun_char_done
__banked_oper2_char_load:
		sta	__crun_sa
		stx	__crun_sx
		sty	__crun_sy
		ldx	#__oper2
		jsr	__crun_object_x
		jsr	__crun_read_char
		sta	__oper2
		lda	__crun_sa
		jmp	__crun_char_done
__banked_oper1_int_load:
		jsr	__crun_save_all
		ldx	#__oper1
		jsr	__crun_object_x
		jsr	__crun_read_word
		jmp	__crun_restore_all
__banked_oper2_int_load:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_object_x
		jsr	__crun_read_word
		jmp	__crun_restore_all
__banked_oper1_ptr_load:
		jsr	__crun_save_all
		ldx	#__oper1
		jsr	__crun_object_x
		jsr	__crun_read_ptr
		jmp	__crun_restore_all
__banked_oper2_ptr_load:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_object_x
		jsr	__crun_read_ptr
		jmp	__crun_restore_all
; A long's address is where its value is read from already.
__banked_oper1_long_load:
__banked_oper2_long_load:
		rts

; Stores: the value of operand 1 at the object (through its entry for the __ind_ forms).
__ind_banked_char_store:
		sta	__crun_sa
		stx	__crun_sx
		sty	__crun_sy
		ldx	#__oper2
		jsr	__crun_entry_x
		jmp	__crun_put_char
__banked_char_store:
		sta	__crun_sa
		stx	__crun_sx
		sty	__crun_sy
		ldx	#__oper2
		jsr	__crun_object_x
__crun_put_char:	ldy	#0
		lda	__crun_sa
		sta	(__crun_p),y
		jmp	__crun_char_done
__ind_banked_int_store:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_entry_x
		jmp	__crun_put_word
__banked_int_store:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_object_x
__crun_put_word:	ldy	#0
		lda	__oper1
		sta	(__crun_p),y
		iny
		lda	__oper1+1
		sta	(__crun_p),y
		jmp	__crun_restore_all
__ind_banked_ptr_store:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_entry_x
		jmp	__crun_put_ptr
__banked_ptr_store:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_object_x
__crun_put_ptr:	ldy	#0
		lda	__oper1
		sta	(__crun_p),y
		iny
		lda	__oper1+1
		sta	(__crun_p),y
		iny
		lda	__oper1_high8
		sta	(__crun_p),y
		jmp	__crun_restore_all
__banked_long_store:
		jmp	__store_long_oper2_indirect
