; Banked calls and banked data. A bank entry (an '&' label) holds an object's or a function's
; 24-bit address, low byte first, the bank byte last; a far address is a word with its bank
; byte beside it (__oper1 and __oper1_high8, __oper2 and __oper2_high8). Each access maps the
; address's bank into the bank window through the start-up's bank switch, moves the bytes,
; and maps back the bank that was there, so that the code running in the window (a banked
; function) finds itself again. On a machine without banks the switch only keeps the bank
; number, and the bank byte changes nothing. The loads leave the value where that operand
; of its type lives (a char in A, or in __oper2 for operand 2; a long or float in a new slot
; of the ring, its address in the operand); the stores take the far address or the entry's
; address in __oper2 and the value as operand 1 has it. A, X and Y are kept unless they carry
; the result.

; __banked_function_call: the function whose entry __addr_reg holds the address of; A (a char
; argument) and X and Y are passed on unchanged. A call within the caller's bank costs the
; hardware stack no more than a jsr. A call into another bank moves the caller's return
; address and its bank to the return stack (three pages of 256 cells: the low bytes, the high
; bytes and the banks, __crun_return_depth the next free cell) and leaves in their place the
; return address of __crun_called_back, which maps the caller's bank again and goes back
; there; so a call costs the hardware stack two bytes wherever its function lies. The return
; stack holds 256 calls: more than the hardware stack, at two bytes a call, can.
__banked_function_call:
		sta	__crun_sa
		stx	__crun_sx
		sty	__crun_sy
		ldx	#__addr_reg
		jsr	__crun_entry_x
		lda	__crun_address_bank
		cmp	__crun_bank
		beq	?go
		ldx	__crun_return_depth
		pla
		sta	__crun_return_low,x
		pla
		sta	__crun_return_high,x
		lda	__crun_bank
		sta	__crun_return_bank,x
		inc	__crun_return_depth
		lda	#.high.__crun_call_return
		pha
		lda	#.low.__crun_call_return
		pha
		ldx	__crun_address_bank
		jsr	__crun_switch
?go:		ldx	__crun_sx
		ldy	__crun_sy
		lda	__crun_sa
		jmp	(__crun_p)
; The return address pushed above: rts goes on at the byte after it. A and X (a returned
; char, or the byte beside it) are kept, and N and Z are set for A as an lda leaves them.
__crun_call_return:	nop
__crun_called_back:	sta	__crun_sa
		stx	__crun_sx
		dec	__crun_return_depth
		ldx	__crun_return_depth
		lda	__crun_return_high,x
		pha
		lda	__crun_return_low,x
		pha
		lda	__crun_return_bank,x
		tax
		jsr	__crun_switch
		ldx	__crun_sx
		lda	__crun_sa
		rts

; __crun_entry_x: __crun_p and __crun_address_bank = the address held in the entry whose
; address is in the page-zero word at X (the entries lie outside the banks). Changes A and Y.
__crun_entry_x:	lda	0,x
		sta	__crun_p
		lda	1,x
		sta	__crun_p+1
		ldy	#2
		lda	(__crun_p),y
		sta	__crun_address_bank
		ldy	#0
		lda	(__crun_p),y
		pha
		iny
		lda	(__crun_p),y
		sta	__crun_p+1
		pla
		sta	__crun_p
		rts

; __crun_object1, __crun_object2: __crun_p and __crun_address_bank = the far address in
; operand 1 or 2. Changes A.
__crun_object1:	lda	__oper1
		sta	__crun_p
		lda	__oper1+1
		sta	__crun_p+1
		lda	__oper1_high8
		sta	__crun_address_bank
		rts
__crun_object2:	lda	__oper2
		sta	__crun_p
		lda	__oper2+1
		sta	__crun_p+1
		lda	__oper2_high8
		sta	__crun_address_bank
		rts

; __crun_map: maps the bank of the address, keeping the bank mapped before for __crun_unmap.
; Changes X only.
__crun_map:	ldx	__crun_bank
		stx	__crun_bank_back
		ldx	__crun_address_bank
		jmp	__crun_switch
__crun_unmap:	ldx	__crun_bank_back
		jmp	__crun_switch

; __crun_fetch: the Y bytes (1 to 4) at __crun_p in its bank into __crun_value. __crun_put:
; the Y bytes of __crun_value there. Change A, X and Y.
__crun_fetch:	jsr	__crun_map
?byte:		dey
		lda	(__crun_p),y
		sta	__crun_value,y
		cpy	#0
		bne	?byte
		jmp	__crun_unmap
__crun_put:	jsr	__crun_map
?byte:		dey
		lda	__crun_value,y
		sta	(__crun_p),y
		cpy	#0
		bne	?byte
		jmp	__crun_unmap

; The value fetched into an operand: __crun_value1 a word into __oper1 (and its bank byte into
; __oper1_high8 with __crun_ptr1), the same for operand 2.
__crun_ptr1:	lda	__crun_value+2
		sta	__oper1_high8
__crun_value1:	lda	__crun_value
		sta	__oper1
		lda	__crun_value+1
		sta	__oper1+1
		jmp	__crun_restore_all
__crun_ptr2:	lda	__crun_value+2
		sta	__oper2_high8
__crun_value2:	lda	__crun_value
		sta	__oper2
		lda	__crun_value+1
		sta	__oper2+1
		jmp	__crun_restore_all

; The char loads.
__ind_banked_oper1_char_load:
		stx	__crun_sx
		sty	__crun_sy
		ldx	#__oper1
		jsr	__crun_entry_x
		jmp	__crun_char1
__banked_oper1_char_load:
		stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_object1
__crun_char1:	ldy	#1
		jsr	__crun_fetch
		lda	__crun_value
		jmp	__crun_char_done
__ind_banked_oper2_char_load:
		sta	__crun_sa
		stx	__crun_sx
		sty	__crun_sy
		ldx	#__oper2
		jsr	__crun_entry_x
		jmp	__crun_char2
__banked_oper2_char_load:
		sta	__crun_sa
		stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_object2
__crun_char2:	ldy	#1
		jsr	__crun_fetch
		lda	__crun_value
		sta	__oper2
		lda	__crun_sa
; The char routines end here: X and Y back, and N and Z for the char in A, as an lda leaves
; them (the generated code tests a loaded char with a branch at once).
__crun_char_done:	ldx	__crun_sx
		ldy	__crun_sy
		ora	#0
		rts

; The int and pointer loads.
__ind_banked_oper1_int_load:
		jsr	__crun_save_all
		ldx	#__oper1
		jsr	__crun_entry_x
		ldy	#2
		jsr	__crun_fetch
		jmp	__crun_value1
__banked_oper1_int_load:
		jsr	__crun_save_all
		jsr	__crun_object1
		ldy	#2
		jsr	__crun_fetch
		jmp	__crun_value1
__ind_banked_oper2_int_load:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_entry_x
		ldy	#2
		jsr	__crun_fetch
		jmp	__crun_value2
__banked_oper2_int_load:
		jsr	__crun_save_all
		jsr	__crun_object2
		ldy	#2
		jsr	__crun_fetch
		jmp	__crun_value2
__ind_banked_oper1_ptr_load:
		jsr	__crun_save_all
		ldx	#__oper1
		jsr	__crun_entry_x
		ldy	#3
		jsr	__crun_fetch
		jmp	__crun_ptr1
__banked_oper1_ptr_load:
		jsr	__crun_save_all
		jsr	__crun_object1
		ldy	#3
		jsr	__crun_fetch
		jmp	__crun_ptr1
__ind_banked_oper2_ptr_load:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_entry_x
		ldy	#3
		jsr	__crun_fetch
		jmp	__crun_ptr2
__banked_oper2_ptr_load:
		jsr	__crun_save_all
		jsr	__crun_object2
		ldy	#3
		jsr	__crun_fetch
		jmp	__crun_ptr2

; The long and float loads: the four bytes at the far address in a new slot of the ring, the
; operand pointing to it.
__banked_oper1_long_load:
__banked_oper1_float_load:
		jsr	__crun_save_all
		jsr	__crun_object1
		jsr	__crun_fetch_slot
		lda	__crun_p
		sta	__oper1
		lda	__crun_p+1
		sta	__oper1+1
		jmp	__crun_restore_all
__banked_oper2_long_load:
__banked_oper2_float_load:
		jsr	__crun_save_all
		jsr	__crun_object2
		jsr	__crun_fetch_slot
		lda	__crun_p
		sta	__oper2
		lda	__crun_p+1
		sta	__oper2+1
		jmp	__crun_restore_all
; __crun_fetch_slot: the four bytes at __crun_p in its bank into a new slot, __crun_p to it.
__crun_fetch_slot:	ldy	#4
		jsr	__crun_fetch
		jsr	__crun_new_slot
		ldy	#3
?byte:		lda	__crun_value,y
		sta	(__crun_p),y
		dey
		bpl	?byte
		rts

; The stores: the value of operand 1 at the object (through its entry for the __ind_ forms).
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
		jsr	__crun_object2
__crun_put_char:	lda	__crun_sa
		sta	__crun_value
		ldy	#1
		jsr	__crun_put
		lda	__crun_sa
		jmp	__crun_char_done
__ind_banked_int_store:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_entry_x
		jmp	__crun_put_word
__banked_int_store:
		jsr	__crun_save_all
		jsr	__crun_object2
__crun_put_word:	lda	__oper1
		sta	__crun_value
		lda	__oper1+1
		sta	__crun_value+1
		ldy	#2
		jsr	__crun_put
		jmp	__crun_restore_all
__ind_banked_ptr_store:
		jsr	__crun_save_all
		ldx	#__oper2
		jsr	__crun_entry_x
		jmp	__crun_put_ptr
__banked_ptr_store:
		jsr	__crun_save_all
		jsr	__crun_object2
__crun_put_ptr:	lda	__oper1
		sta	__crun_value
		lda	__oper1+1
		sta	__crun_value+1
		lda	__oper1_high8
		sta	__crun_value+2
		ldy	#3
		jsr	__crun_put
		jmp	__crun_restore_all
; A long or float: the four bytes at the address in __oper1 (outside the banks: a variable's
; or a slot's) go to the far address in __oper2.
__banked_long_store:
__banked_float_store:
		jsr	__crun_save_all
		ldy	#3
?byte:		lda	(__oper1),y
		sta	__crun_value,y
		dey
		bpl	?byte
		jsr	__crun_object2
		ldy	#4
		jsr	__crun_put
		jmp	__crun_restore_all
; A double: the eight bytes at the address in __oper1 go to the far address in __oper2, four
; at a time (the bank cells hold at most four bytes of a value).
__banked_double_store:
		jsr	__crun_save_all
		jsr	__crun_object2
		ldy	#3
?low:		lda	(__oper1),y
		sta	__crun_value,y
		dey
		bpl	?low
		ldy	#4
		jsr	__crun_put
		ldy	#7
?high:		lda	(__oper1),y
		sta	__crun_value-4,y
		dey
		cpy	#3
		bne	?high
		clc
		lda	__crun_p
		adc	#4
		sta	__crun_p
		bcc	?put
		inc	__crun_p+1
?put:		ldy	#4
		jsr	__crun_put
		jmp	__crun_restore_all

; __banked_extract_uns_field, __banked_extract_signed_field, __banked_insert_field: the field
; routines for a unit in a bank, the bank byte of the unit's address in A. The bank is mapped
; only while the unit is read or written, so that the calling code finds itself again when
; it lies in the window. X and Y are kept, as the plain routines keep them.
__banked_extract_uns_field:
		sta	__crun_address_bank
		txa
		pha
		jsr	__crun_map
		jsr	__extract_uns_field_indirect
		jmp	__crun_field_done
__banked_extract_signed_field:
		sta	__crun_address_bank
		txa
		pha
		jsr	__crun_map
		jsr	__extract_signed_field_indirect
		jmp	__crun_field_done
__banked_insert_field:
		sta	__crun_address_bank
		txa
		pha
		jsr	__crun_map
		jsr	__insert_field_indirect
__crun_field_done:	jsr	__crun_unmap
		pla
		tax
		rts

; __banked_struct_copy: the structure whose three-byte address is on top of the C stack (low
; byte, high byte, bank byte; the routine takes it off) copied to the three-byte address in
; __oper1 and __oper1_high8, its size in __oper2 (0 to 65535 bytes). Each byte is read with
; the source's bank mapped and written with the target's; the bank mapped before is mapped
; again at the end.
__banked_struct_copy:	jsr	__crun_save_all
		ldy	#2
		lda	(__stack_ptr),y
		sta	__crun_a+2
		lda	__oper1_high8
		sta	__crun_b+2
		lda	#3
		jsr	__crun_copy_addresses
		lda	__oper2
		sta	__crun_n
		lda	__oper2+1
		sta	__crun_n+1
		lda	__crun_bank
		sta	__crun_q
		ldy	#0
?next:		lda	__crun_n
		ora	__crun_n+1
		beq	?done
		ldx	__crun_a+2
		jsr	__crun_switch
		lda	(__crun_a),y
		ldx	__crun_b+2
		jsr	__crun_switch
		sta	(__crun_b),y
		iny
		bne	?count
		inc	__crun_a+1
		inc	__crun_b+1
?count:		lda	__crun_n
		bne	?low
		dec	__crun_n+1
?low:		dec	__crun_n
		jmp	?next
?done:		ldx	__crun_q
		jsr	__crun_switch
		jmp	__crun_restore_all
