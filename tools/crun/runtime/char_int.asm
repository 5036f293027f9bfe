; Char and int arithmetic the templates call: multiply, divide and modulo (signed and
; unsigned), shifts, negation, logical not, increment and decrement, exchange. A char
; operation takes operand 1 in A and operand 2 in __oper2 and leaves the char in A with N and
; Z set from it; an int operation takes __oper1 and __oper2 and leaves the int in __oper1.
; Operand 2 is never changed; X and Y are kept.

__mult_char:
__uns_mult_char:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_char_u
		jsr	__crun_b_char_u
		jsr	__crun_mul32
		lda	__crun_r
		jmp	__crun_char_out

__div_char:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_char_s
		jsr	__crun_b_char_s
		jsr	__crun_sdiv32
		lda	__crun_a
		jmp	__crun_char_out

__uns_div_char:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_char_u
		jsr	__crun_b_char_u
		jsr	__crun_udiv32
		lda	__crun_a
		jmp	__crun_char_out

__mod_char:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_char_s
		jsr	__crun_b_char_s
		jsr	__crun_sdiv32
		lda	__crun_r
		jmp	__crun_char_out

__uns_mod_char:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_char_u
		jsr	__crun_b_char_u
		jsr	__crun_udiv32
		lda	__crun_r
		jmp	__crun_char_out

; Char shifts by the count in __oper2 (unsigned); a count of 8 or more shifts everything out.
__sl_char:	stx	__crun_sx
		sty	__crun_sy
		ldx	__oper2
		cpx	#8
		bcc	?count
		ldx	#8
?count:		cpx	#0
		beq	?done
?shift:		asl	a
		dex
		bne	?shift
?done:		jmp	__crun_char_out

__u_sr_char:	stx	__crun_sx
		sty	__crun_sy
		ldx	__oper2
		cpx	#8
		bcc	?count
		ldx	#8
?count:		cpx	#0
		beq	?done
?shift:		lsr	a
		dex
		bne	?shift
?done:		jmp	__crun_char_out

__s_sr_char:	stx	__crun_sx
		sty	__crun_sy
		ldx	__oper2
		cpx	#8
		bcc	?count
		ldx	#8
?count:		cpx	#0
		beq	?done
?shift:		cmp	#$80
		ror	a
		dex
		bne	?shift
?done:		jmp	__crun_char_out

; __zero_or_one_char: C's ! on the char in A.
__zero_or_one_char:	cmp	#0
		beq	?zero
		lda	#0
		rts
?zero:		lda	#1
		rts

__mult_int:
__uns_mult_int:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_int_u
		jsr	__crun_b_int_u
		jsr	__crun_mul32
		lda	__crun_r
		sta	__oper1
		lda	__crun_r+1
		sta	__oper1+1
		jmp	__crun_out

__div_int:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_int_s
		jsr	__crun_b_int_s
		jsr	__crun_sdiv32
		jmp	__crun_a_int_out

__uns_div_int:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_int_u
		jsr	__crun_b_int_u
		jsr	__crun_udiv32
		jmp	__crun_a_int_out

__mod_int:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_int_s
		jsr	__crun_b_int_s
		jsr	__crun_sdiv32
		jmp	__crun_r_int_out

__uns_mod_int:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_int_u
		jsr	__crun_b_int_u
		jsr	__crun_udiv32
		jmp	__crun_r_int_out

__crun_a_int_out:	lda	__crun_a
		sta	__oper1
		lda	__crun_a+1
		sta	__oper1+1
		jmp	__crun_out
__crun_r_int_out:	lda	__crun_r
		sta	__oper1
		lda	__crun_r+1
		sta	__oper1+1
		jmp	__crun_out

; __crun_int_count: X = the int count in __oper2, 16 when it is 16 or more (or negative).
__crun_int_count:	ldx	#16
		lda	__oper2+1
		bne	?big
		lda	__oper2
		cmp	#16
		bcs	?big
		tax
?big:		rts

; Int shifts of __oper1 by the int count in __oper2.
__sl_int:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_int_count
		cpx	#0
		beq	?done
?shift:		asl	__oper1
		rol	__oper1+1
		dex
		bne	?shift
?done:		jmp	__crun_out

__u_sr_int:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_int_count
		cpx	#0
		beq	?done
?shift:		lsr	__oper1+1
		ror	__oper1
		dex
		bne	?shift
?done:		jmp	__crun_out

__s_sr_int:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_int_count
		cpx	#0
		beq	?done
?shift:		lda	__oper1+1
		cmp	#$80
		ror	__oper1+1
		ror	__oper1
		dex
		bne	?shift
?done:		jmp	__crun_out

; __neg_int: __oper1 negated.
__neg_int:	sec
		lda	#0
		sbc	__oper1
		sta	__oper1
		lda	#0
		sbc	__oper1+1
		sta	__oper1+1
		rts

; __zero_or_one_int: C's ! on __oper1.
__zero_or_one_int:	lda	__oper1
		ora	__oper1+1
		beq	?zero
		lda	#0
		beq	?store
?zero:		lda	#1
?store:		sta	__oper1
		lda	#0
		sta	__oper1+1
		rts

; __inc_oper1_int, __dec_oper1_int: __oper1 one up or down; A is kept.
__inc_oper1_int:	inc	__oper1
		bne	?done
		inc	__oper1+1
?done:		rts
__dec_oper1_int:	pha
		lda	__oper1
		bne	?low
		dec	__oper1+1
?low:		dec	__oper1
		pla
		rts

; __xchg_oper1_int_and_oper2_int: __oper1 and __oper2 trade places; A is kept.
__xchg_oper1_int_and_oper2_int:	pha
		lda	__oper1
		sta	__crun_t
		lda	__oper2
		sta	__oper1
		lda	__crun_t
		sta	__oper2
		lda	__oper1+1
		sta	__crun_t
		lda	__oper2+1
		sta	__oper1+1
		lda	__crun_t
		sta	__oper2+1
		pla
		rts

; __scale_oper1_ptr3, __scale_oper2_ptr3: the int in __oper1 (__oper2) times 3, the step of an
; array of three-byte pointers; __unscale_oper1_ptr3: __oper1 divided by 3 (signed, as a
; pointer difference can be negative). A and the other operand are kept.
__scale_oper1_ptr3:	pha
		lda	__oper1+1
		pha
		lda	__oper1
		pha
		asl	__oper1
		rol	__oper1+1
		pla
		clc
		adc	__oper1
		sta	__oper1
		pla
		adc	__oper1+1
		sta	__oper1+1
		pla
		rts
__scale_oper2_ptr3:	pha
		lda	__oper2+1
		pha
		lda	__oper2
		pha
		asl	__oper2
		rol	__oper2+1
		pla
		clc
		adc	__oper2
		sta	__oper2
		pla
		adc	__oper2+1
		sta	__oper2+1
		pla
		rts
__unscale_oper1_ptr3:	pha
		lda	__oper2+1
		pha
		lda	__oper2
		pha
		lda	#3
		sta	__oper2
		lda	#0
		sta	__oper2+1
		jsr	__div_int
		pla
		sta	__oper2
		pla
		sta	__oper2+1
		pla
		rts
